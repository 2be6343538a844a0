/*
 * Drives the primary network's ads by id: an ad is created, its callbacks are attached, and only
 * then is it loaded. The three full-screen ads share one load path and one show path, with a
 * FullScreenSlot telling them which fields and log lines to use; the two banners share loadBanner
 * and setPosition in a similar way. For a full-screen ad the loaded callback raises the slot's
 * flag, showing lowers it, and closing disposes the ad. AdId::None marks a field that owns
 * nothing.
 */
#include "ads/FBADsManagertwo.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

dl::PrimaryAdNetwork& network() {
    return dl::AdNetworks::primary();
}

// Where SetAdViewPosition's custom position puts a banner: reference pixels below the top.
constexpr double kCustomOffset = 100.0;

}  // namespace

// The lines and fields that make interstitial 1, interstitial 2 and the rewarded video differ.
struct FBADsManagertwo::FullScreenSlot {
    // These are pointers to members, not to data: a slot holds no ad itself and is applied to a
    // manager with this->*slot.ad.
    AdId FBADsManagertwo::*ad;
    bool FBADsManagertwo::*loaded;
    std::string FBADsManagertwo::*placement;
    // Chooses between createRewardedVideo and createInterstitial; the rest of the load and show
    // path is the same for all three.
    bool rewarded;
    const char* loadedLine;
    const char* failedLine;  // followed by the error text
    const char* impressionLine;
    const char* clickedLine;
    const char* closedLine;
    const char* notLoadedLine;
};

// The slots need static storage, because the ad callbacks capture them by reference and can run
// after loadFullScreen has returned. Values are matched by position, so a new field must be added
// to all three slots in the same place.
const FBADsManagertwo::FullScreenSlot FBADsManagertwo::kInterstitial1{
    &FBADsManagertwo::interstitialAd,
    &FBADsManagertwo::isLoadedInt,
    &FBADsManagertwo::Interstitial_ID,
    false,
    "Interstitial ad loaded.",
    "Interstitial ad failed to load with error: ",
    "Interstitial ad logged impression.",
    "Interstitial ad clicked.",
    "Interstitial ad did close.",
    "Interstitial Ad not loaded!",
};

const FBADsManagertwo::FullScreenSlot FBADsManagertwo::kInterstitial2{
    &FBADsManagertwo::interstitialAd2,
    &FBADsManagertwo::isLoadedInt2,
    &FBADsManagertwo::Interstitial_ID2,
    false,
    "Interstitial2 ad loaded.",
    "Interstitial2 ad failed to load with error: ",
    "Interstitial2 ad logged impression.",
    "Interstitial2 ad clicked.",
    "Interstitial2 ad did close.",
    "Interstitial2 Ad not loaded!",
};

const FBADsManagertwo::FullScreenSlot FBADsManagertwo::kRewarded{
    &FBADsManagertwo::rewardedVideoAd,
    &FBADsManagertwo::isLoadedR,
    &FBADsManagertwo::Rewarded_ID,
    true,
    "RewardedVideo ad loaded.",
    "RewardedVideo ad failed to load with error: ",
    "RewardedVideo ad logged impression.",
    "RewardedVideo ad clicked.",
    "Rewarded video ad did close.",
    "Ad not loaded. Click load to request an ad.",
};

void FBADsManagertwo::onCreate() {
    Instance = this;
}

void FBADsManagertwo::onStart() {
    object().keepAcrossSceneLoads();
    // The flag is static, so a second manager returns here with its full-screen fields empty, and
    // its first show request does the loading instead. For the first manager the placement ids
    // must be filled in by now, since the loads below read them at once.
    if (IsInitialized) return;
    IsInitialized = true;
    LoadInterstitial();
    LoadInterstitial2();
    LoadRewardedVideo();
}

// Takes the field by reference so that the id is cleared together with the disposal; releasing the
// same field again then does nothing.
void FBADsManagertwo::release(AdId& ad) {
    if (ad == AdId::None) return;
    network().dispose(ad);
    ad = AdId::None;
}

void FBADsManagertwo::LoadBanner() {
    loadBanner(&FBADsManagertwo::adView, Banner_ID, dl::BannerSize::Height50);
}

void FBADsManagertwo::LoadBanner2() {
    loadBanner(&FBADsManagertwo::adView2, Banner_ID2, dl::BannerSize::Height90);
}

void FBADsManagertwo::loadBanner(AdId FBADsManagertwo::*view, const std::string& placement,
                                 dl::BannerSize size) {
    // Calling this while a banner is up replaces it: the old view is disposed before the new one
    // is created, so the field never holds the only id of a view that was forgotten.
    release(this->*view);
    const AdId banner = network().createBannerView(placement, size);
    this->*view = banner;
    network().registerWith(banner, object());
    // These callbacks capture at most the banner's id, by value, so none of them touches the
    // manager.
    dl::PrimaryAdCallbacks callbacks;
    // Shown at the top when loaded; the recorded position stays as it was.
    callbacks.loaded = [banner] {
        dl::Log::line("Banner loaded.");
        network().showBanner(banner, dl::AdPosition::Top);
    };
    callbacks.failedToLoad = [](const std::string& error) {
        dl::Log::line("Banner failed to load with error: " + error);
    };
    callbacks.impression = [] { dl::Log::line("Banner logged impression."); };
    callbacks.clicked = [] { dl::Log::line("Banner clicked."); };
    // Attached before the load starts, so that even an immediate result finds them in place.
    network().setCallbacks(banner, std::move(callbacks));
    network().load(banner);
}

void FBADsManagertwo::HideBanner() {
    // Hiding disposes the view, so bringing the banner back takes a new LoadBanner, and a rotation
    // in between skips it.
    release(adView);
}

void FBADsManagertwo::HideBanner2() {
    release(adView2);
}

void FBADsManagertwo::LoadInterstitial() {
    loadFullScreen(kInterstitial1);
}

void FBADsManagertwo::LoadInterstitial2() {
    loadFullScreen(kInterstitial2);
}

void FBADsManagertwo::LoadRewardedVideo() {
    loadFullScreen(kRewarded);
}

void FBADsManagertwo::loadFullScreen(const FullScreenSlot& slot) {
    // An ad that failed to load, or was never shown, is released before its successor comes.
    release(this->*slot.ad);
    const std::string& placement = this->*slot.placement;
    const AdId ad = slot.rewarded ? network().createRewardedVideo(placement)
                                  : network().createInterstitial(placement);
    this->*slot.ad = ad;
    network().registerWith(ad, object());
    // The callbacks reach the manager only while its object lives (the network sees to it).
    dl::PrimaryAdCallbacks callbacks;
    callbacks.loaded = [this, &slot] {
        dl::Log::line(slot.loadedLine);
        this->*slot.loaded = true;
    };
    // A failure leaves the flag alone: if it was false, the next show request takes the load
    // branch and so tries again.
    callbacks.failedToLoad = [&slot](const std::string& error) {
        dl::Log::line(slot.failedLine + error);
    };
    callbacks.impression = [&slot] { dl::Log::line(slot.impressionLine); };
    callbacks.clicked = [&slot] { dl::Log::line(slot.clickedLine); };
    callbacks.closed = [this, &slot, ad] {
        dl::Log::line(slot.closedLine);
        network().dispose(ad);
        // The id captured at creation guards a newer ad: if ad 7 closes when the field already
        // holds 8, the field keeps 8.
        if (this->*slot.ad == ad) this->*slot.ad = AdId::None;
    };
    network().setCallbacks(ad, std::move(callbacks));
    network().load(ad);
}

void FBADsManagertwo::ShowInterstitial() {
    showFullScreen(kInterstitial1);
}

void FBADsManagertwo::ShowInterstitial2() {
    showFullScreen(kInterstitial2);
}

void FBADsManagertwo::ShowRewardedVideo() {
    showFullScreen(kRewarded);
}

void FBADsManagertwo::showFullScreen(const FullScreenSlot& slot) {
    // The flag decides, not the id: the field holds an id from the moment of the request, before
    // there is anything to show.
    if (this->*slot.loaded) {
        network().show(this->*slot.ad);
        // Lowered at the show rather than at the close, so one load allows one show.
        this->*slot.loaded = false;
        return;
    }
    dl::Log::line(slot.notLoadedLine);
    // Unlike a banner, this ad does not show itself once loaded; another show request is needed.
    loadFullScreen(slot);
}

void FBADsManagertwo::SetAdViewPosition(dl::AdPosition position) {
    setPosition(adView, &FBADsManagertwo::currentAdViewPosition, position);
}

void FBADsManagertwo::SetAdViewPosition2(dl::AdPosition position) {
    setPosition(adView2, &FBADsManagertwo::currentAdViewPosition2, position);
}

void FBADsManagertwo::setPosition(AdId view, dl::AdPosition FBADsManagertwo::*recorded,
                                  dl::AdPosition position) {
    switch (position) {
        case dl::AdPosition::Custom:
            network().showBannerAt(view, kCustomOffset);
            break;
        case dl::AdPosition::Top:
        case dl::AdPosition::Bottom:
            network().showBanner(view, position);
            break;
        default:
            return;  // not a position: nothing moves and nothing is recorded
    }
    this->*recorded = position;
}

// A rotation moves the banners back to their recorded positions. Banner 2 compares with the
// orientation banner 1 may have just recorded, so after a rotation with both banners up only
// banner 1 is moved.
void FBADsManagertwo::onLayoutSizeChanged() {
    const dl::ScreenOrientation orientation = dl::Input::screenOrientation();
    // The recorded orientation starts as Unknown, so the first layout change with a banner up
    // counts as a rotation once a real orientation is reported. A banner whose position was never
    // set then moves from the top to the Custom offset, the record's initial value.
    if (adView != AdId::None && orientation != currentScreenOrientation) {
        SetAdViewPosition(currentAdViewPosition);
        currentScreenOrientation = orientation;
    }
    if (adView2 != AdId::None && orientation != currentScreenOrientation) {
        SetAdViewPosition2(currentAdViewPosition2);
        currentScreenOrientation = orientation;
    }
}

void FBADsManagertwo::onDestroy() {
    // Holds the fields' addresses, so that release clears the manager's own ids and not copies.
    const std::pair<AdId*, const char*> owned[] = {
        {&rewardedVideoAd, "RewardedVideoAdTest was destroyed!"},
        {&interstitialAd, "InterstitialAdTest was destroyed!"},
        {&interstitialAd2, "InterstitialAd2Test was destroyed!"},
        {&adView, "AdViewTest was destroyed!"},
        {&adView2, "AdViewTest was destroyed!"},
    };
    for (auto [ad, line] : owned) {
        // release would pass over an empty field by itself; the test here keeps its line out of
        // the log.
        if (*ad == AdId::None) continue;
        release(*ad);
        dl::Log::line(line);
    }
}
