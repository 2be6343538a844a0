#pragma once

#include <algorithm>

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

// The most coins a saved count holds, either way: far beyond what play reaches, and the sum of
// two such counts still fits an int.
inline constexpr int kMostCoins = 1'000'000'000;

// a + b, computed wide and brought within ±kMostCoins: a sum of coins never overflows, and what
// is saved from it stays within what the coin keys may hold (an edited file may start a count
// at the limit).
inline int coinSum(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, -kMostCoins, kMostCoins));
}

// The coins a player can spend: the banked "TotalCoins" plus the mission rewards in
// "AddMissionCoins". Spending only lowers "TotalCoins", which may therefore go below zero by
// at most the rewards; every label and price test reads this one sum, so the player never
// sees a figure that differs from what a purchase is tested against.
inline int spendableCoins() {
    return coinSum(dl::Prefs::getInt(PrefsKeys::kTotalCoins, 0),
                   dl::Prefs::getInt(PrefsKeys::kAddMissionCoins, 0));
}

// Adds `coins` (fewer than none to spend) to the banked "TotalCoins".
inline void bankCoins(long long coins) {
    dl::Prefs::setInt(PrefsKeys::kTotalCoins,
                      coinSum(dl::Prefs::getInt(PrefsKeys::kTotalCoins, 0), coins));
}
