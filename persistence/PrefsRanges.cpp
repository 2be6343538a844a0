#include "persistence/PrefsRanges.h"

#include <array>
#include <string>

#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"

namespace PrefsKeys {
namespace {

using dl::ValueRange;

// Coins, prices, mission counters and tallies: far beyond what play reaches, yet the sum or
// difference of any two still fits an int. Counters may go below zero (a mission counter past
// its target, "TotalCoins" after a purchase paid partly with reward coins).
constexpr ValueRange kCount{-kMostCoins, kMostCoins, 0.0};
// An upgrade's next price is never below its first, the least the store ever charges (an
// edited price of -1e9 would pay the player for each purchase).
constexpr ValueRange priceFrom(double firstPrice) {
    return {firstPrice, kMostCoins, firstPrice};
}
// Upgrade levels pick one of the store's four level indicators.
constexpr ValueRange kUpgradeLevel{0, 4, 0.0};
// The mission level picks a row of the ten-level ladder; 0 before it starts, 11 after it.
constexpr ValueRange kMissionLevel{0, 11, 0.0};
// Distances are shown rounded to an int.
constexpr ValueRange kDistance{0, kMostCoins, 0.0};

struct KeyRange {
    std::string_view key;
    ValueRange range;
};

const std::array kRanges = {
    KeyRange{kTotalCoins, kCount},
    KeyRange{kAddMissionCoins, kCount},
    KeyRange{kBestDistance, kDistance},
    KeyRange{kBestScore, kDistance},
    KeyRange{kMagnetPower, kUpgradeLevel},
    KeyRange{kMultiplier, kUpgradeLevel},
    KeyRange{kFly, kUpgradeLevel},
    KeyRange{kJump, kUpgradeLevel},
    KeyRange{kMagnetCost, priceFrom(1000)},
    KeyRange{kMultiplierCost, priceFrom(2000)},
    KeyRange{kFlyCost, priceFrom(3000)},
    KeyRange{kJumpCost, priceFrom(4000)},
    // The in-run power-up values as the upgrade store writes them: they divide the timer
    // bars' steps, multiply the distance and size the jet pack's trail of coins.
    KeyRange{kMagnetCountIngame, {1, 9, 1.0}},
    KeyRange{kMultiplierCountIngame, {1, 16, 1.0}},
    KeyRange{kFlyPowerIngame, {0, 8, 0.0}},
    KeyRange{kJumpPowerIngame, {0, 8, 0.0}},
    KeyRange{kStartDailes, kCount},
    KeyRange{kMission, kMissionLevel},
    KeyRange{kMissionCoinsCount, kCount},
    KeyRange{kMissionMagnetPowerCount, kCount},
    KeyRange{kMission2XPowerCount, kCount},
    KeyRange{kMissionFlyPowerCount, kCount},
    KeyRange{kMissionJumpPowerCount, kCount},
    KeyRange{kMissionJumpCount, kCount},
    KeyRange{kMissionRollSlideCount, kCount},
    KeyRange{kMissionDestroyBarrelCount, kCount},
    KeyRange{kMissionDestroyPotsCount, kCount},
    KeyRange{kCollectCoins, kCount},
    KeyRange{kMagnerPower, kCount},
    KeyRange{k2XPower, kCount},
    KeyRange{kFlyPower, kCount},
    KeyRange{kJumpPower, kCount},
    KeyRange{kJumpCount, kCount},
    KeyRange{kRollSlide, kCount},
    KeyRange{kBarrel, kCount},
    KeyRange{kPots, kCount},
    KeyRange{kTutorials, kCount},
    KeyRange{kNumber, kCount},
    KeyRange{k2XMultiplier, kCount},
    KeyRange{kBrokenCount, kCount},
    KeyRange{kMissionswipeLeftCount, kCount},
    KeyRange{kMissionswipeRightCount, kCount},
    KeyRange{kDailyMissionDestroyBarrelCount, kCount},
    KeyRange{kDailyMissionDestroyPotsCount, kCount},
    KeyRange{kSoundOn, {0, 1, 1.0}},
    KeyRange{kChosenWorld, {0, 2, 0.0}},
};

}  // namespace

const ValueRange* rangeOf(std::string_view key) {
    for (const KeyRange& entry : kRanges)
        if (entry.key == key) return &entry.range;
    for (int character = 1; character <= 5; ++character)
        if (key == isPlayerPurchasedKey(character)) return &kCount;
    return nullptr;
}

}  // namespace PrefsKeys
