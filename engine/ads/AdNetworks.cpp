/*
 * Holds one process-wide record of the two current networks and the banner cover, built on first
 * use; install repoints it and the accessors read through it.
 */
#include "engine/ads/AdNetworks.h"

#include "engine/ads/internal/NullAdNetworks.h"

namespace dl {
namespace {

// The pointers aim at members of the same object, so a copy would point into the original; pass it
// by reference.
struct Installed {
    NullPrimaryAdNetwork nullPrimary;
    NullSecondaryAdNetwork nullSecondary;
    PrimaryAdNetwork* primary = &nullPrimary;
    SecondaryAdNetwork* secondary = &nullSecondary;
    float topBannerCover = 0.f;
};

Installed& installed() {
    static Installed s;
    return s;
}

}  // namespace

PrimaryAdNetwork& AdNetworks::primary() {
    return *installed().primary;
}

SecondaryAdNetwork& AdNetworks::secondary() {
    return *installed().secondary;
}

void AdNetworks::install(PrimaryAdNetwork* primary, SecondaryAdNetwork* secondary) {
    Installed& s = installed();
    s.primary = primary ? primary : &s.nullPrimary;
    s.secondary = secondary ? secondary : &s.nullSecondary;
}

float AdNetworks::topBannerCover() {
    return installed().topBannerCover;
}

void AdNetworks::setTopBannerCover(float pixels) {
    // Negative values and NaN fail the comparison and are stored as 0.
    installed().topBannerCover = pixels > 0.f ? pixels : 0.f;
}

const char* showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer.
    return "Failed";
}

}  // namespace dl
