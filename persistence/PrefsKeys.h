#pragma once

#include <string>
#include <string_view>

// Every key of the saved progress, defined once, each with its type and the default readers
// pass (where readers of one key pass different defaults, each is named). Counters are plain
// ints that may go below zero. A key never written, or erased, reads as the reader's default.
namespace PrefsKeys {

// Coins and records.
inline constexpr std::string_view kTotalCoins = "TotalCoins";            // int, 0
// int, 0: the mission rewards earned so far; spendable beside "TotalCoins" (see CoinBalance.h)
inline constexpr std::string_view kAddMissionCoins = "AddMissionCoins";
inline constexpr std::string_view kBestDistance = "BestDistance";        // float, 0.0
inline constexpr std::string_view kBestScore = "BestScore";              // float, 0.0

// Power-up upgrade levels (0 to 4) and the price of the next level.
inline constexpr std::string_view kMagnetPower = "MagnetPower";        // int, 0
inline constexpr std::string_view kMultiplier = "Multiplier";          // int, 0
inline constexpr std::string_view kFly = "Fly";                        // int, 0
inline constexpr std::string_view kJump = "Jump";                      // int, 0
inline constexpr std::string_view kMagnetCost = "MagnetCost";          // int, 1000
inline constexpr std::string_view kMultiplierCost = "MultiplierCost";  // int, 2000
inline constexpr std::string_view kFlyCost = "FlyCost";                // int, 3000
inline constexpr std::string_view kJumpCost = "JumpCost";              // int, 4000

// In-run power-up values written by the upgrade store.
inline constexpr std::string_view kMagnetCountIngame = "MagnetCount_Ingame";          // int, 1
inline constexpr std::string_view kMultiplierCountIngame = "MultiplierCount_Ingame";  // int, 1
// int; 1 in the timer bars, 0 in the upgrade store and the run controller
inline constexpr std::string_view kFlyPowerIngame = "FlyPower_Ingame";
// int; 1 in the timer bars, 0 in the upgrade store
inline constexpr std::string_view kJumpPowerIngame = "JumpPower_Ingame";

// int, 0; 1 once character n (1 to 5) is bought. Character 0 is free and has no key.
inline std::string isPlayerPurchasedKey(int n) {
    return "isPlayer" + std::to_string(n) + "Purchased";
}

// Missions: first-visit marker and the current level (0, then 1 to 10, 11 when all are done).
inline constexpr std::string_view kStartDailes = "startDailes";  // int, 0
inline constexpr std::string_view kMission = "Mission";          // int, 0

// Mission counters: the actions the current level still needs.
inline constexpr std::string_view kMissionCoinsCount = "MissionCoinsCount";  // int, 0
// int; 0, and 30 in some of the missions' reads
inline constexpr std::string_view kMissionMagnetPowerCount = "MissionMagnetPowerCount";
inline constexpr std::string_view kMission2XPowerCount = "Mission2XPowerCount";       // int, 0
inline constexpr std::string_view kMissionFlyPowerCount = "MissionFlyPowerCount";     // int, 0
inline constexpr std::string_view kMissionJumpPowerCount = "MissionJumpPowerCount";   // int, 0
inline constexpr std::string_view kMissionJumpCount = "MissionJumpCount";             // int, 0
inline constexpr std::string_view kMissionRollSlideCount = "MissionRoll/SlideCount";  // int, 0
inline constexpr std::string_view kMissionDestroyBarrelCount =
    "MissionDestroyBarrelCount";                                                         // int, 0
inline constexpr std::string_view kMissionDestroyPotsCount = "MissionDestroyPotsCount";  // int, 0

// Mission state keys: 0 never set, 1 a task is open, 2 its completion was announced in a run.
inline constexpr std::string_view kCollectCoins = "CollectCoins";  // int, 0
inline constexpr std::string_view kMagnerPower = "MagnerPower";    // int, 0 (magnet tasks)
inline constexpr std::string_view k2XPower = "2XPower";            // int, 0
inline constexpr std::string_view kFlyPower = "FlyPower";          // int, 0
inline constexpr std::string_view kJumpPower = "JumpPower";        // int, 0
inline constexpr std::string_view kJumpCount = "JumpCount";        // int, 0
inline constexpr std::string_view kRollSlide = "Roll/Slide";       // int, 0
inline constexpr std::string_view kBarrel = "Barrel";              // int, 0
inline constexpr std::string_view kPots = "Pots";                  // int, 0

// Other keys.
inline constexpr std::string_view kTutorials = "tutorials";        // int, 0: runs with tutorial
inline constexpr std::string_view kNumber = "number";              // int, 0: next capture number
inline constexpr std::string_view k2XMultiplier = "2XMultiplier";  // int, 0: never written
inline constexpr std::string_view kBrokenCount = "brokenCount";    // int, 0: boxes opened
inline constexpr std::string_view kMissionswipeLeftCount = "MissionswipeLeftCount";    // int, 0
inline constexpr std::string_view kMissionswipeRightCount = "MissionswipeRightCount";  // int, 0
inline constexpr std::string_view kDailyMissionDestroyBarrelCount =
    "DailyMissionDestroyBarrelCount";  // int, 0
inline constexpr std::string_view kDailyMissionDestroyPotsCount =
    "DailyMissionDestroyPotsCount";  // int, 0
// int, 1: the main menu's sound switch; 0 mutes music and effects in every scene.
inline constexpr std::string_view kSoundOn = "SoundOn";
// int, 0: the world last chosen on the world screen, which every run opens in (0 the temple,
// 1 the city, 2 the city at night; see menus/OpeningWorld.h).
inline constexpr std::string_view kChosenWorld = "ChosenWorld";

}  // namespace PrefsKeys
