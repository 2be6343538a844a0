#pragma once

#include <set>
#include <string>
#include <vector>

namespace dl {

// What an ad shows as: a strip, a full-screen picture, or a full-screen video (which runs for
// a while, and counts as skipped when closed earlier).
enum class AdFormat { Banner, Interstitial, Video, RewardedVideo };
const char* adFormatName(AdFormat format);  // "Interstitial", "Rewarded video" …
inline bool isVideo(AdFormat format) {
    return format == AdFormat::Video || format == AdFormat::RewardedVideo;
}

struct AdPlacement {
    std::string name;
    AdFormat format = AdFormat::Interstitial;
};

// How the simulated networks behave. Times are unscaled seconds: ads answer while the game is
// paused, as real networks do.
struct SimulatedAdSettings {
    static constexpr float kMaxDelay = 3600.f;

    // From a request (or, on the secondary network, from initialisation or a show) to its answer.
    float delaySeconds = 1.f;
    // The chance that a request fails, from 0 to 1.
    float failRate = 0.f;
    std::string errorText = "No fill";
    float videoSeconds = 5.f;
    // The secondary network's account: the placements it prepares, the default one among them.
    std::vector<AdPlacement> secondaryPlacements;
    std::string secondaryDefaultPlacement;
    // Placements the accounts do not have: requests for them fail, they never become ready.
    std::set<std::string> missingPlacements;

    bool placementExists(const std::string& name) const {
        return !name.empty() && !missingPlacements.contains(name);
    }

    // Values outside their ranges (or not numbers) are brought to the nearest one that is.
    void setDelay(double seconds);
    void setFailRate(double rate);
    // Testers' settings in the saved store, where present: "AdsDelay" and "AdsFailRate"
    // (floats) and "AdsMissingPlacement:NAME" (int 1) for each placement to take away.
    void readStore();

    static constexpr const char* kDelayKey = "AdsDelay";
    static constexpr const char* kFailRateKey = "AdsFailRate";
    static constexpr const char* kMissingPlacementPrefix = "AdsMissingPlacement:";
};

}  // namespace dl
