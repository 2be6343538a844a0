# Read by ctest after the app tests' cases are listed (see CMakeLists.txt). Each of these plays
# in a window that must keep its focus all through: another test's window opening over it
# would pause the game on the way.
set_tests_properties(RecordCliTest.ARecordedWindowedGameReplaysHeadlessToTheSameReport
                     RecordCliTest.ATallWindowedGameReplaysHeadlessToTheSameReport
                     FrontDoorCliTest.ThePlayersLoopInAWindow
                     FrontDoorCliTest.ACharacterBoughtInAWindowRuns
                     PROPERTIES RUN_SERIAL TRUE)
