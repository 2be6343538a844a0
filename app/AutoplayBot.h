#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "app/TrackScanner.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

class IngameUiControlQLMTOne;
class PlayerController_QLMTone;
class Tutorials;

namespace dl {

// Plays the run through the same keys and buttons a player uses: it leaves the start dialog,
// follows the tutorial's prompts, reads the track ahead of the runner (see TrackScanner) and
// changes lane, jumps or rolls in time; after a crash it continues when the saved coins pay
// for it and otherwise lets the offer run out, then restarts from the end screen. It closes
// any full-screen ad that comes up.
class AutoplayBot final : public InputSource {
  public:
    // When in each continue offer the bot pays: at once, or at a moment drawn over the whole
    // offer. The moments come from a sequence of the bot's own, derived from the engine's seed:
    // a seed replays them, and the game draws the same course as it would without the bot, so
    // that a recording of the bot's input replays without it.
    enum class Payment { AtOnce, AtRandomMoment };

    explicit AutoplayBot(Payment payment = Payment::AtOnce);

    void poll(double now, InputSubsystem& input) override;

    // Simulated seconds of running before the first crash; < 0 while there was none.
    double firstCrashAt() const { return firstCrashAt_; }
    int crashes() const { return crashes_; }
    int runs() const { return runs_; }
    double runningSeconds() const { return runningSeconds_; }
    int continues() const { return continues_; }
    // Runs that reached the end screen, and runs whose runner lay still for longer than any
    // offer and revival take without the end screen coming up.
    int endedRuns() const { return endedRuns_; }
    int stuckRuns() const { return stuckRuns_; }
    // The lowest the runner was while running, over every run: below the road it fell through.
    float lowestRunningY() const { return lowestRunningY_; }

  private:
    void press(InputSubsystem& input, Key key, double now, double until = 0.0, double hold = 0.0);
    void click(InputSubsystem& input, const std::string& name, double now);
    void handleScreens(InputSubsystem& input, double now);
    void followRun(const PlayerController_QLMTone& player, double now);
    void answerOffer(InputSubsystem& input, const IngameUiControlQLMTOne& hud, double now);
    // Seconds from now until the runner's front meets a hazard and its back has passed it.
    struct Passage {
        float meet, leave;
    };
    // The feet's path in a jump that leaves the ground `from` seconds from now (negative: it
    // left before) at `lift` above the feet's present height, rising at `rise` units/s.
    struct Arc {
        bool active = false;
        float from = 0.f, lift = 0.f, rise = 0.f, gravity = 0.f;
        bool clears(const LaneHazard& h, Passage p, float margin) const;
    };
    // What a lane holds for the runner: when it is blocked for good (kNever: not within the
    // look-ahead), whether a barrel or pot on the way gets broken, when the first hazard comes.
    struct LanePlan {
        static constexpr float kNever = 1e9f;
        float blockedAt = kNever;
        float firstMeet = kNever;
        bool breaks = false;
        bool blocked() const { return blockedAt < kNever; }
    };
    void readRunner(const PlayerController_QLMTone& p, double now);
    void drive(InputSubsystem& input, double now);
    Passage passage(const LaneHazard& h, float v) const;
    // `shift`: seconds before the runner is in the lane and can start a move there.
    LanePlan plan(const LaneHazards& lane, float v, float shift) const;
    int chooseLane(const LaneView& view, int current, float v) const;
    float laneScore(const LanePlan& plan) const;
    void describe(const LaneView& view, int lane, float v, const PlayerController_QLMTone& p);
    Tutorials* findTutorial(double now);

    TrackScanner scanner_;
    Ref<Tutorials> tutorial_;
    double nextTutorialSearch_ = 0.0;
    struct HeldKey {
        Key key;
        double releaseAt;
    };
    std::vector<HeldKey> held_;
    double nextAction_ = 0.0;  // the earliest time for the next key or click
    double nextMove_ = 0.0;    // the earliest time for the next jump or roll
    double lastPoll_ = -1.0;
    double firstCrashAt_ = -1.0;
    double runningSeconds_ = 0.0;
    int crashes_ = 0;
    int runs_ = 0;
    int continues_ = 0;
    int endedRuns_ = 0;
    int stuckRuns_ = 0;
    float lowestRunningY_ = 0.f;
    bool wasAlive_ = false;
    bool runEnded_ = false;    // this run has reached the end screen
    bool runStuck_ = false;    // this run has been counted as stuck
    double downSince_ = -1.0;  // when the runner last stopped running; < 0 while it runs
    Payment payment_;
    RandomStream paymentDraws_;
    double payAt_ = -1.0;  // when to pay the offer that is open; < 0 while none is
    float radius_ = 0.5f, launchSpeed_ = 10.f, gravity_ = 20.f;  // the runner, as last read
    Arc airArc_;              // the jump under way, if the runner is in the air
    int touchesLeft_ = 1;     // barrel and pot touches the run can take
    float readyIn_ = 0.f;     // seconds until the runner can start its next jump or roll
    float rollingUntil_ = 0.f;  // seconds of the roll under way still to come; 0 if none
    double rolledAt_ = -10.0;   // when the bot last pressed for a roll
    double jumpedAt_ = -10.0;   // and for a jump
    // With DL_BOT_DEBUG set, every press and crash is logged with what the bot last saw.
    bool debug_ = std::getenv("DL_BOT_DEBUG") != nullptr;
    std::string lastLook_;
};

}  // namespace dl
