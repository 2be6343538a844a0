#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dl::test {

// True when the game's scene list has a scene of this name (looked up in a scratch engine).
bool gameSceneRegistered(const std::string& name);

// One headless run of a game scene as `dashline --headless` plays it, from a fresh saved store,
// with the frames hashed by FrameHasher.
struct Replay {
    std::string scene = "gamePlay";
    unsigned seed = 1;
    double seconds = 20.0;
    // Builds the input script once the scene has started; given the name of the start dialog's
    // button ("" when the scene has none).
    std::function<std::string(const std::string& startButton)> script;
};

struct ReplayOutcome {
    bool started = false;
    std::string error;  // why the script did not load, if it did not
    long long frames = 0;
    float runnerZ = 0.f;  // how far down the track the runner got
    std::uint64_t hash = 0;
};

// Each replay runs in a fresh child process, as `dashline` would: a few of the game's statics
// outlive scenes on purpose (the coins' spin counter, the runner's last position, how many
// power-up boxes have released), so a second run in one process starts from what the first
// left behind, as a Restart does, and plays differently from the same run started afresh.
ReplayOutcome play(const Replay& replay);
// Plays `first` and then `replay` in one fresh child process, the track's statics put back to a
// fresh process's values in between (as resetTrackStatics does): what the second run gets from
// the first is only what the program keeps for its whole life on purpose (the built content,
// the sounds). The outcome is the second run's.
ReplayOutcome playAfter(const Replay& first, const Replay& replay);

}  // namespace dl::test
