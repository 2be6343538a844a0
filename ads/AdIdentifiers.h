#pragma once

#include <string>

#include "engine/ads/SimulatedAdSettings.h"

// The ad networks' identifiers as this build was configured with them (see ads/CMakeLists.txt).
// The managers' own fields start empty; the scene that makes them fills them from here.
struct AdIdentifiers {
    std::string Banner_ID, Banner_ID2, Interstitial_ID, Interstitial_ID2, Rewarded_ID;
    std::string zentriId;

    static const AdIdentifiers& build();
};

// The simulated networks' settings for this game's accounts: the primary placements above and
// the secondary network's placements (its default one, "video", "BannerID", "IntersID",
// "IntersID2" and "rewardedVideo"), with the default timing.
dl::SimulatedAdSettings simulatedAdAccounts();
