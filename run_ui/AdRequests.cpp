#include "run_ui/AdRequests.h"

#include "engine/platform/Platform.h"

void AdRequests::send(const Request& request) {
    if (dl::Platform::isAndroid() && request) request();
}

void AdRequests::clear() {
    for (Request* slot :
         {&LoadBanner, &LoadBanner2, &HideBanner2, &ShowInterstitial, &showZentriBanner,
          &HideZentriBanner, &showZentriInterstitial, &showZentri})
        *slot = nullptr;
}
