#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorInstance.h"
#include "scenes/shared/RunnerAnimator.h"

namespace {

// One step of a script: fire a trigger (or none), then let the animator run for a while.
struct Step {
    const char* trigger;
    float seconds;
};

struct AnimatorCase {
    const char* name;
    std::vector<Step> script;
    const char* expected;  // base-layer state at the end
};

std::string play(const std::vector<Step>& script) {
    dl::AnimatorInstance animator(dl::makeRunnerAnimator());
    animator.update(0.f);
    for (const Step& step : script) {
        if (step.trigger) animator.setTrigger(step.trigger);
        for (float t = 0.f; t < step.seconds; t += 1.f / 60.f) animator.update(1.f / 60.f);
    }
    return std::string(animator.currentStateName(0));
}

class RunnerAnimatorCases : public ::testing::TestWithParam<AnimatorCase> {};

TEST_P(RunnerAnimatorCases, EndsInTheExpectedState) {
    EXPECT_EQ(play(GetParam().script), GetParam().expected);
}

const AnimatorCase kCases[] = {
    {"JumpRisesIntoTheFall", {{"Jump", 0.6f}}, "Down"},
    {"LandingRunsAgain", {{"Jump", 0.6f}, {"Run", 0.05f}}, "Run"},
    {"RollLastsAboutTwoThirdsOfASecond", {{"Roll", 0.5f}}, "Roll"},
    {"RollEndsInRun", {{"Roll", 0.9f}}, "Run"},
    {"RollOutOfAFallSlides", {{"Down", 0.3f}, {"Roll", 0.2f}}, "Slide"},
    {"TrampolineFlips", {{"JumpPower", 0.4f}}, "Double_Jump"},
    {"CrashLies", {{"CrashBack", 1.5f}}, "Dead"},
    // A second crash trigger while lying is swallowed; the respawn's "Run" then holds.
    {"RepeatedCrashDoesNotReplayAfterRespawn",
     {{"CrashBack", 1.5f}, {"CrashBack", 0.5f}, {"Run", 1.f}},
     "Run"},
    {"FlightTakesOff", {{"JetPackJump", 0.3f}, {"JetPackFly", 0.5f}}, "JetPackFly"},
    {"FlightLandsThroughTheFall",
     {{"JetPackJump", 0.3f}, {"JetPackFly", 0.5f}, {"JetPackLand", 0.8f}},
     "Down"},
    // The end of a flight that ended in a crash must not cut the next flight short.
    {"StaleLandingIsDropped",
     {{"CrashBack", 1.f},
      {"JetPackLand", 0.2f},
      {"Run", 0.5f},
      {"JetPackJump", 0.3f},
      {"JetPackFly", 0.5f}},
     "JetPackFly"},
    // Lane changes and hits lean the whole figure on their own layer: the base stays in Run,
    // the only state that accepts a jump.
    {"LaneChangeKeepsRunning", {{"LeftTurn", 0.1f}}, "Run"},
    {"BarrelHitKeepsRunning", {{"HitRight", 0.1f}}, "Run"},
};

INSTANTIATE_TEST_SUITE_P(Runner, RunnerAnimatorCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PursuerAnimator, AttacksUntilSentRunning) {
    dl::AnimatorInstance animator(dl::makePursuerAnimator());
    auto run = [&](const char* trigger) {
        animator.setTrigger(trigger);
        for (int frame = 0; frame < 30; ++frame) animator.update(1.f / 60.f);
        return std::string(animator.currentStateName(0));
    };
    EXPECT_EQ(run("attack"), "Attack");
    EXPECT_EQ(run("Run"), "Run");
}

}  // namespace
