/*
 * Holds the fixed table of mission levels and the lookups over it. Small constexpr builders tie
 * each kind of task to its two saved keys, so a table entry gives little more than a start count
 * and two texts. A caller fetches a level by number, writes its starts to the saved counters when
 * the level opens, then turns each counter into row text. Progress lives in the preferences, not
 * here.
 */
#include "run_ui/MissionLadder.h"

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

namespace {

namespace k = PrefsKeys;

// The labels are the game's own texts, their spacing included; in five tasks the number in
// the label is not the counter's start.
constexpr MissionTask coins(int start, std::string_view open, std::string_view done) {
    // Filled by position, so the order must follow MissionTask's fields; the omitted readDefault
    // stays 0.
    return {k::kMissionCoinsCount, k::kCollectCoins, start, open, done};
}
// With the default of 0 an absent counter counts as done; level 2 passes 30, so there it reads as
// 30 still to collect.
constexpr MissionTask magnets(int start, std::string_view open, std::string_view done,
                              int readDefault = 0) {
    return {k::kMissionMagnetPowerCount, k::kMagnerPower, start, open, done, readDefault};
}
constexpr MissionTask jetPacks(int start, std::string_view open, std::string_view done) {
    return {k::kMissionFlyPowerCount, k::kFlyPower, start, open, done};
}
constexpr MissionTask multipliers(int start, std::string_view open, std::string_view done) {
    return {k::kMission2XPowerCount, k::k2XPower, start, open, done};
}
constexpr MissionTask jumpShoes(int start, std::string_view open, std::string_view done) {
    return {k::kMissionJumpPowerCount, k::kJumpPower, start, open, done};
}
constexpr MissionTask rolls(int start, std::string_view open, std::string_view done) {
    return {k::kMissionRollSlideCount, k::kRollSlide, start, open, done};
}
constexpr MissionTask barrels(int start, std::string_view open, std::string_view done) {
    return {k::kMissionDestroyBarrelCount, k::kBarrel, start, open, done};
}
constexpr MissionTask pots(int start, std::string_view open, std::string_view done) {
    return {k::kMissionDestroyPotsCount, k::kPots, start, open, done};
}
constexpr MissionTask jumps(int start, std::string_view open, std::string_view done) {
    return {k::kMissionJumpCount, k::kJumpCount, start, open, done};
}

// Levels reuse the same counters, but the three tasks of one level must use different ones, or the
// later start would overwrite the earlier. Each start is above 0, so a level just set up is not
// already complete.
constexpr std::array<MissionLevel, MissionLadder::kLastLevel> kLevels{{
    {{coins(3000, "Collect 3000 coins, Left ", "Collect 3000 coins"),
      magnets(20, "Collect  20 Magnet, Left ", "Collect 20 Magnet"),
      jumps(100, "Jump 200 times, Left ", "Jump 200 times")},
     100},
    {{jetPacks(20, "Collect 20 Jet Pack, Left ", "Collect 20 Jet Pack"),
      magnets(30, "Collect 30 Magnet ", "Collect 30 Magnet", 30),
      coins(5000, "Collect 5000 coins, Left ", "Collect 5000 coins")},
     500},
    {{coins(7000, "Collect 7000 coins, Left ", "Collect 7000 coins"),
      jetPacks(30, "Collect 30 Jet Pack, Left ", "Collect 30 Jet Pack "),
      jumps(300, "Jump 300 times, Left ", "Jump 300 times")},
     1000},
    {{magnets(20, "Collect 20 Magnet , Left ", "Collect 20 Magnet"),
      barrels(20, "Destroy 20 Barrels, Left ", "Destroy 20 Barrels"),
      coins(9000, "Collect 9000 coins, Left ", "Collect 9000 coins")},
     1500},
    {{magnets(40, "Collect 40 Magnet, Left ", "Collect 40 Magnet "),
      jumpShoes(20, "Collect 20 Jump Powers, Left ", "Collect 20 Jump Powers"),
      multipliers(60, "Collect 60 2X Powers, Left ", "Collect 60 2X Powers")},
     2000},
    {{coins(12000, "Collect 12000 coins, Left ", "Collect 12000 coins"),
      rolls(20, "Roll/Slide 20 times, Left ", "Roll/Slide 20 times"),
      jumpShoes(40, "Collect 40 Jump,Left ", "Collect 40 Jump ")},
     2500},
    {{magnets(40, "Collect  20 Magnet, Left ", "Collect  20 Magnet"),
      jetPacks(60, "Collect 60 Jet Pack, Left ", "Collect 60 Jet Pack"),
      multipliers(80, "Collect 80 2X Powers,Left ", "Collect 80 2X Powers")},
     3000},
    {{rolls(60, "Roll/Slide 60 times, Left ", "Roll/Slide 60 times"),
      barrels(80, "Destroy 80 Barrels, Left ", "Destroy 80 Barrels"),
      pots(100, "Destroy 80 Pots, Left ", "Destroy 80 Pots")},
     3500},
    {{jetPacks(40, "Collect 20 Jet Pack Powers, Left ", "Collect 20 Jet Pack Powers"),
      magnets(50, "Collect 30 MagnetPowers ", "Collect 30 MagnetPowers"),
      pots(200, "Destroy 200 Pots, Left ", "Destroy 200 Pots")},
     4000},
    {{coins(20000, "Collect 20000 coins, Left ", "Collect 20000 coins"),
      barrels(120, "Destroy  120 Barrels, Left ", "Destroy  120 Barrels"),
      pots(400, "Destroy 400 Pots, Left ", "Destroy 400 Pots")},
     5000},
}};

}  // namespace

const MissionLevel* MissionLadder::level(int number) {
    if (number < kFirstLevel || number > kLastLevel) return nullptr;
    // The range check above keeps the index within 0 to 9: level 10 is entry 9. The table is
    // static, so the pointer stays valid.
    return &kLevels[static_cast<std::size_t>(number - kFirstLevel)];
}

// Must run as a level opens: a counter left at 0 by an earlier level would otherwise show the new
// task as done at once.
void MissionLadder::setUp(const MissionLevel& level) {
    for (const MissionTask& task : level.tasks) dl::Prefs::setInt(task.counterKey, task.start);
}

std::string MissionLadder::label(const MissionTask& task, int counter) {
    if (done(counter)) return std::string(task.doneLabel);
    // The count is the saved one, not the label's number: level 1's jump task opens as "Jump 200
    // times, Left 100".
    return std::string(task.openLabel) + std::to_string(counter);
}
