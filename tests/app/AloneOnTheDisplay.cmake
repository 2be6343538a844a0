# Read by ctest after the app tests' cases are listed (see CMakeLists.txt).
set_tests_properties(RecordCliTest.ARecordedWindowedGameReplaysHeadlessToTheSameReport
                     RecordCliTest.ATallWindowedGameReplaysHeadlessToTheSameReport
                     PROPERTIES RUN_SERIAL TRUE)
