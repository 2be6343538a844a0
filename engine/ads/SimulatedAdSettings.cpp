/*
 * Names the ad formats and brings delay and fail rate into range, whether they are set by code or
 * read from the saved store by readStore, which goes through the same setters.
 */
#include "engine/ads/SimulatedAdSettings.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "engine/store/Prefs.h"

namespace dl {
namespace {

// A NaN or an infinity keeps the fallback, which the setters pass as the current value; finite
// values are clamped. So setDelay(5000) gives 3600, while setDelay(infinity) changes nothing.
float clampedOr(double value, float low, float high, float fallback) {
    if (!std::isfinite(value)) return fallback;
    // Clamping happens as double, so a value too large for a float is in range before it is
    // narrowed.
    return static_cast<float>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Video:
            return "Video";
        case AdFormat::RewardedVideo:
            return "Rewarded video";
    }
    return "Ad";
}

void SimulatedAdSettings::setDelay(double seconds) {
    delaySeconds = clampedOr(seconds, 0.f, kMaxDelay, delaySeconds);
}

void SimulatedAdSettings::setFailRate(double rate) {
    failRate = clampedOr(rate, 0.f, 1.f, failRate);
}

// Entries under other keys are ignored, and settings without an entry keep their values.
// Placements are only added: "AdsMissingPlacement:Home" with 1 takes away "Home", but with 0 it
// does not bring back one already missing.
void SimulatedAdSettings::readStore() {
    const std::string_view prefix = kMissingPlacementPrefix;
    for (const StoreEntry& e : Prefs::backend().entries()) {
        // Written with `dashline prefs set KEY int|float VALUE`: either type is taken.
        const double value = std::visit([](auto v) { return static_cast<double>(v); }, e.value);
        if (e.key == kDelayKey)
            setDelay(value);
        else if (e.key == kFailRateKey)
            setFailRate(value);
        else if (e.key.starts_with(prefix) && value == 1.0)
            missingPlacements.insert(e.key.substr(prefix.size()));
    }
}

}  // namespace dl
