/*
 * Gathers the state of the simulated ad networks at the moment of the call and writes it as one
 * member of the report.
 */
#include "ads/AdsReportSection.h"

#include "ads/FBADsManagertwo.h"
#include "engine/ads/SimulatedAdNetworks.h"

void adsReportMember(dl::ReportJson& report) {
    const dl::SimulatedAdNetworks* ads = dl::SimulatedAdNetworks::current();
    const FBADsManagertwo* primary = FBADsManagertwo::Instance.get();
    bool banner1 = false, banner2 = false, zentri = false, open = false;
    int interstitials = 0, videos = 0;
    if (ads) {
        // The views' ids are held by the manager, so without one both primary banners stay false;
        // the secondary banner needs no id.
        if (primary) {
            banner1 = ads->primary().bannerShown(primary->adView);
            banner2 = ads->primary().bannerShown(primary->adView2);
        }
        zentri = ads->secondary().bannerShown();
        const dl::AdScreen& screen = ads->screen();
        interstitials = screen.shownCount(dl::AdFormat::Interstitial);
        // Plain and rewarded videos count together: one plain and two rewarded give 3.
        videos =
            screen.shownCount(dl::AdFormat::Video) + screen.shownCount(dl::AdFormat::RewardedVideo);
        open = screen.isOpen();
    }
    // Written even without networks, so the member has the same six keys.
    report["ads"] = {{"banner1", banner1},      {"banner2", banner2},
                     {"zentri_banner", zentri}, {"interstitials_shown", interstitials},
                     {"videos_shown", videos},  {"full_screen_open", open}};
}
