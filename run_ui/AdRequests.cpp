/*
 * Runs a filled request slot on Android, and can empty the slots.
 */
#include "run_ui/AdRequests.h"

#include "engine/platform/Platform.h"

void AdRequests::send(const Request& request) {
    // Calling an empty std::function throws, so the slot is tested first.
    if (dl::Platform::isAndroid() && request) request();
}

void AdRequests::clear() {
    for (Request* slot :
         {&LoadBanner, &LoadBanner2, &HideBanner, &HideBanner2, &ShowInterstitial,
          &ShowInterstitial2, &showZentriBanner, &HideZentriBanner, &showZentriInterstitial,
          &showZentriInterstitial2, &showZentri})
        *slot = nullptr;
}
