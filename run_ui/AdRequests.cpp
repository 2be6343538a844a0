#include "run_ui/AdRequests.h"

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/platform/Platform.h"

namespace {

AdRequests::Request toPrimary(void (FBADsManagertwo::*operation)()) {
    return [operation] { AdCalls::callPrimary(operation); };
}

AdRequests::Request toSecondary(void (AdsManagerN::*operation)()) {
    return [operation] { AdCalls::callSecondary(operation); };
}

}  // namespace

AdRequests::Request AdRequests::LoadBanner, AdRequests::HideBanner, AdRequests::LoadBanner2,
    AdRequests::HideBanner2, AdRequests::ShowInterstitial, AdRequests::ShowInterstitial2,
    AdRequests::showZentriBanner, AdRequests::HideZentriBanner, AdRequests::showZentriInterstitial,
    AdRequests::showZentriInterstitial2, AdRequests::showZentri;

// After the slots above (same file, so in this order): every slot starts out routed.
[[maybe_unused]] static const bool kRouted = (AdRequests::routeToManagers(), true);

void AdRequests::send(const Request& request) {
    if (dl::Platform::isAndroid() && request) request();
}

void AdRequests::clear() {
    for (Request* slot : {&LoadBanner, &HideBanner, &LoadBanner2, &HideBanner2, &ShowInterstitial,
                          &ShowInterstitial2, &showZentriBanner, &HideZentriBanner,
                          &showZentriInterstitial, &showZentriInterstitial2, &showZentri})
        *slot = nullptr;
}

void AdRequests::routeToManagers() {
    LoadBanner = toPrimary(&FBADsManagertwo::LoadBanner);
    HideBanner = toPrimary(&FBADsManagertwo::HideBanner);
    LoadBanner2 = toPrimary(&FBADsManagertwo::LoadBanner2);
    HideBanner2 = toPrimary(&FBADsManagertwo::HideBanner2);
    ShowInterstitial = toPrimary(&FBADsManagertwo::ShowInterstitial);
    ShowInterstitial2 = toPrimary(&FBADsManagertwo::ShowInterstitial2);
    showZentriBanner = toSecondary(&AdsManagerN::showZentriBanner);
    HideZentriBanner = toSecondary(&AdsManagerN::HideZentriBanner);
    showZentriInterstitial = toSecondary(&AdsManagerN::showZentriInterstitial);
    showZentriInterstitial2 = toSecondary(&AdsManagerN::showZentriInterstitial2);
    showZentri = toSecondary(&AdsManagerN::showZentri);
}
