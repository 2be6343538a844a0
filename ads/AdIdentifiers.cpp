/*
 * Supplies the ad identifiers set for this build and describes the secondary network's placements
 * to its simulated counterpart.
 */
#include "ads/AdIdentifiers.h"

#include "ads/AdsManagerN.h"

const AdIdentifiers& AdIdentifiers::build() {
    // Built on the first call and shared afterwards, so callers may keep the reference. The values
    // are matched by position and must follow the field order, with zentriId last.
    static const AdIdentifiers ids{DL_PRIMARY_BANNER_ID,       DL_PRIMARY_BANNER_ID2,
                                   DL_PRIMARY_INTERSTITIAL_ID, DL_PRIMARY_INTERSTITIAL_ID2,
                                   DL_PRIMARY_REWARDED_ID,     DL_SECONDARY_GAME_ID};
    return ids;
}

dl::SimulatedAdSettings simulatedAdAccounts() {
    using dl::AdFormat;
    dl::SimulatedAdSettings settings;
    settings.secondaryDefaultPlacement = "defaultVideo";
    // The names come from the constants AdsManagerN shows by, so a renamed placement stays in step
    // here.
    settings.secondaryPlacements = {
        {settings.secondaryDefaultPlacement, AdFormat::Video},
        {AdsManagerN::kVideoPlacement, AdFormat::Video},
        {AdsManagerN::kBannerPlacement, AdFormat::Banner},
        {AdsManagerN::kInterstitialPlacement, AdFormat::Interstitial},
        {AdsManagerN::kInterstitial2Placement, AdFormat::Interstitial},
        {AdsManagerN::kRewardedPlacement, AdFormat::RewardedVideo},
    };
    return settings;
}
