/*
 * Turns the saved mission counters into short lines of text by walking a fixed table, whose order
 * is also the order of the lines.
 */
#include "scenes/run/MissionTasks.h"

#include <string_view>

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

namespace dl {
namespace {

// One row of the table: two preference keys, then the words placed before and after the number.
struct Task {
    std::string_view counter;
    std::string_view state;
    const char* verb;
    const char* things;
};

// In the order the overlay announces completions.
constexpr Task kTasks[] = {
    {PrefsKeys::kMissionCoinsCount, PrefsKeys::kCollectCoins, "COLLECT", "COINS"},
    {PrefsKeys::kMissionMagnetPowerCount, PrefsKeys::kMagnerPower, "COLLECT", "MAGNETS"},
    {PrefsKeys::kMissionFlyPowerCount, PrefsKeys::kFlyPower, "COLLECT", "JET PACKS"},
    {PrefsKeys::kMission2XPowerCount, PrefsKeys::k2XPower, "COLLECT", "SCORE MULTIPLIERS"},
    {PrefsKeys::kMissionJumpPowerCount, PrefsKeys::kJumpPower, "COLLECT", "JUMP SHOES"},
    {PrefsKeys::kMissionRollSlideCount, PrefsKeys::kRollSlide, "ROLL", "TIMES"},
    {PrefsKeys::kMissionDestroyBarrelCount, PrefsKeys::kBarrel, "BREAK", "BARRELS"},
    {PrefsKeys::kMissionDestroyPotsCount, PrefsKeys::kPots, "BREAK", "POTS"},
    {PrefsKeys::kMissionJumpCount, PrefsKeys::kJumpCount, "JUMP", "TIMES"},
};

}  // namespace

// Returns at most `most` lines; 0 gives an empty list.
std::vector<std::string> openMissionTasks(std::size_t most) {
    std::vector<std::string> lines;
    for (const Task& t : kTasks) {
        // Counts lines already written, not rows visited, so closed tasks do not use up places.
        if (lines.size() >= most) break;
        int left = Prefs::getInt(t.counter, 0);
        // A key that was never saved reads as 0, which leaves its task out. State 1 with 12 left
        // gives "COLLECT 12 COINS"; state 1 with 0 left gives nothing.
        if (Prefs::getInt(t.state, 0) != 1 || left <= 0) continue;
        lines.push_back(std::string(t.verb) + " " + std::to_string(left) + " " + t.things);
    }
    return lines;
}

}  // namespace dl
