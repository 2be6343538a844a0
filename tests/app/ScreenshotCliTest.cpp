// `dashline --screenshot FILE --at S` in a window: exit 0 only when the picture reached FILE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/app/DashlineProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/OneThreadGlDriver.h"

namespace dl::test {
namespace {

#if DL_TEST_WINDOW
class ScreenshotCliTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
        environment = oneThreadGlEnvironment();
    }

    ProcessOutcome capture(const ProcessLimits& limits = {}) {
        return runDashline({"--prefs", folder.file("prefs.db"), "--size", "180x320", "--seed", "3",
                            "--screenshot", shot, "--at", "0.5"},
                           environment, limits);
    }

    TempFolder folder;
    std::string shot = folder.file("shot.png");
    std::vector<std::string> environment;
};

TEST_F(ScreenshotCliTest, ASavedPictureIsAPng) {
    ProcessOutcome run = capture();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(readFile(shot).substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(shot + ".part"));
}

// The picture does not fit under the file-size limit: an older file of the same name is no
// proof of success, and it stays as it was.
TEST_F(ScreenshotCliTest, AWriteThatFailsIsAFailureEvenOverAnOlderFile) {
    writeFile(shot, "an older picture");
    ProcessOutcome run = capture({.fileSizeLimit = 2048});
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Screenshot saved"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(shot), "an older picture");
    EXPECT_FALSE(std::filesystem::exists(shot + ".part"));
}
#endif

}  // namespace
}  // namespace dl::test
