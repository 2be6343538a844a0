#pragma once

#include <array>
#include <string_view>

#include "persistence/PrefsKeys.h"

// The four power-ups of the upgrade store: the saved keys of each, their first values and how
// a level raises the value the run reads.
struct PowerUpUpgrade {
    const char* name;  // in the report
    const char* button;
    std::string_view levelKey;  // 0 to 4, default 0
    std::string_view costKey;   // the next level's price
    int firstCost;
    std::string_view inRunKey;  // read with inRunDefault here
    int inRunDefault;
    bool doubles;  // the in-run value doubles per level; otherwise it grows by 2
};

inline constexpr std::array<PowerUpUpgrade, 4> kPowerUpUpgrades{{
    {"magnet", "BuyMagnet", PrefsKeys::kMagnetPower, PrefsKeys::kMagnetCost, 1000,
     PrefsKeys::kMagnetCountIngame, 1, false},
    {"multiplier", "BuyMultiplier", PrefsKeys::kMultiplier, PrefsKeys::kMultiplierCost, 2000,
     PrefsKeys::kMultiplierCountIngame, 1, true},
    {"fly", "BuyFlyPower", PrefsKeys::kFly, PrefsKeys::kFlyCost, 3000, PrefsKeys::kFlyPowerIngame,
     0, false},
    {"jump", "BuyJumpPower", PrefsKeys::kJump, PrefsKeys::kJumpCost, 4000,
     PrefsKeys::kJumpPowerIngame, 0, false},
}};

inline constexpr int kUpgradePriceStep = 1000;  // each level costs this much more
inline constexpr int kUpgradeValueStep = 2;     // what a level adds where it does not double
