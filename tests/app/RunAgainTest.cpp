// What a program keeps for its whole life (the built world content, the synthesised sounds)
// does not leak from one run into the next: a second run in one process, from the same seed,
// plays as the first run of a fresh process.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/app/ReplayRun.h"

namespace dl::test {
namespace {

std::string tapThenDodge(const std::string& startButton) {
    std::string script = startButton.empty() ? "0.5 pointer down 270 480\n0.55 pointer up 270 480\n"
                                             : "0.5 click " + startButton + "\n";
    for (int i = 0; i < 12; ++i) {
        const double at = 1.5 + i * 1.3;
        const char* key = i % 3 == 0 ? "Left" : i % 3 == 1 ? "Space" : "Right";
        script += std::to_string(at) + " key " + key + " down\n";
        script += std::to_string(at + 0.05) + " key " + key + " up\n";
    }
    return script;
}

TEST(RunAgainTest, ASecondRunInOneProcessPlaysAsAFreshOne) {
    Log::setEcho(false);
    if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    const Replay run{"gamePlay", 20261223, 20.0, tapThenDodge};
    const Replay other{"gamePlay", 7, 12.0, tapThenDodge};
    const ReplayOutcome fresh = play(run);
    const ReplayOutcome again = playAfter(other, run);
    ASSERT_TRUE(fresh.started);
    ASSERT_EQ(fresh.error, "");
    ASSERT_EQ(again.error, "");
    EXPECT_GT(fresh.runnerZ, 100.f);
    EXPECT_EQ(again.frames, fresh.frames);
    EXPECT_EQ(again.hash, fresh.hash);
    const ReplayOutcome training = playAfter({"gameplay T", 3, 6.0, tapThenDodge}, run);
    EXPECT_EQ(training.hash, fresh.hash) << "after a run on the other content";
}

}  // namespace
}  // namespace dl::test
