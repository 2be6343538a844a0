// The same seed and the same input script replay the same run, frame for frame.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/app/ReplayRun.h"

namespace dl::test {
namespace {

// Tap to start, the tutorial's four moves, then lane changes, jumps and a roll among the
// obstacles. Each key goes up a twentieth of a second after it went down, as a quick tap.
std::string tapsAndDodges(const std::string& startButton) {
    std::string script = startButton.empty() ? "0.5 pointer down 270 480\n0.55 pointer up 270 480\n"
                                             : "0.5 click " + startButton + "\n";
    const std::pair<double, const char*> keys[] = {
        {1.5, "Left"},  {2.5, "Right"}, {3.5, "Up"},    {4.5, "Down"},   {6.0, "Left"},
        {7.0, "Space"}, {8.0, "Right"}, {9.5, "Right"}, {11.0, "Space"}, {12.5, "Down"},
        {14.0, "Left"}, {15.5, "Up"},   {17.0, "Left"}, {18.5, "Space"},
    };
    for (const auto& [at, key] : keys) {
        script += std::to_string(at) + " key " + key + " down\n";
        script += std::to_string(at + 0.05) + " key " + key + " up\n";
    }
    return script;
}

class GoldenReplayTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    }

    static ReplayOutcome run(unsigned seed) {
        ReplayOutcome outcome = play({"gamePlay", seed, kSeconds, tapsAndDodges});
        EXPECT_TRUE(outcome.started);
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.frames, static_cast<long long>(kSeconds * 60));
        EXPECT_GT(outcome.runnerZ, 100.f) << "the tap and the tutorial's moves start the run";
        return outcome;
    }

    static constexpr double kSeconds = 20.0;
};

TEST_F(GoldenReplayTest, SameSeedAndScriptReplayTheSameRun) {
    EXPECT_EQ(run(20261223).hash, run(20261223).hash);
}

// The run that seed and script play, pinned: a change that alters play in any way (a tuning
// value, the order of calls, a random draw more or less) changes it. When a change is meant to
// alter play, run this test and put the hash it reports here.
// Last renewed when the run camera's rig gained the sight that play's visibility is judged
// from: one object more in the scene; the run itself plays the same (the hash is the same
// whether or not the camera judges from the sight).
// Renewed again for the overlay's new pieces (the continue offer's NO THANKS, the HUD's top
// group, the runners' headgear): the hash covers every object's name and position.
constexpr std::uint64_t kGoldenHash = 0x163b8b93f458f6e7ull;

TEST_F(GoldenReplayTest, TheSeedAndScriptPlayThePinnedRun) {
    const std::uint64_t hash = run(20261223).hash;
    EXPECT_EQ(hash, kGoldenHash) << "the run now hashes to 0x" << std::hex << hash;
}

TEST_F(GoldenReplayTest, AnotherSeedPlaysAnotherRun) {
    EXPECT_NE(run(20261223).hash, run(7).hash);
}

}  // namespace
}  // namespace dl::test
