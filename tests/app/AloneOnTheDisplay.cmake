# Read by ctest after the app tests' cases are listed (see CMakeLists.txt).
set_tests_properties(RecordCliTest.ARecordedWindowedGameReplaysHeadlessToTheSameReport
                     PROPERTIES RUN_SERIAL TRUE)
