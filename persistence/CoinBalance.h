#pragma once

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

// The coins a player can spend: the banked "TotalCoins" plus the mission rewards in
// "AddMissionCoins". Spending only lowers "TotalCoins", which may therefore go below zero by
// at most the rewards; every label and price test reads this one sum, so the player never
// sees a figure that differs from what a purchase is tested against.
inline int spendableCoins() {
    return dl::Prefs::getInt(PrefsKeys::kTotalCoins, 0) +
           dl::Prefs::getInt(PrefsKeys::kAddMissionCoins, 0);
}
