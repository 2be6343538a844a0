#pragma once

#include <string>

#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"

// The game's front to the primary ad network: two banner views (50 and 90 pixels high), two
// interstitials and a rewarded video. It reports nothing back and grants no reward. Game code
// calls it only on Android (see AdCalls); it lives on an object kept across scene loads.
//
// It owns every ad object it makes and disposes each one before replacing it, when a banner is
// hidden, when a full-screen ad closes, and when the manager goes.
//
// A full-screen ad is loaded once and shown once: after it has been shown and closed, the next
// show request only requests a new one, and the request after that shows it (if it has loaded).
// The three full-screen ads are requested once per process, by the first manager to start.
class FBADsManagertwo : public dl::Behaviour {
  public:
    using AdId = dl::PrimaryAdId;

    inline static dl::Ref<FBADsManagertwo> Instance;

    std::string Banner_ID;
    std::string Banner_ID2;
    std::string Interstitial_ID;
    std::string Interstitial_ID2;
    std::string Rewarded_ID;
    inline static bool IsInitialized = false;
    AdId adView = AdId::None;
    dl::AdPosition currentAdViewPosition = dl::AdPosition::Custom;
    dl::ScreenOrientation currentScreenOrientation = dl::ScreenOrientation::Unknown;
    AdId adView2 = AdId::None;
    dl::AdPosition currentAdViewPosition2 = dl::AdPosition::Custom;
    bool isLoadedR = false;
    AdId rewardedVideoAd = AdId::None;
    AdId interstitialAd = AdId::None;
    bool isLoadedInt = false;
    AdId interstitialAd2 = AdId::None;
    bool isLoadedInt2 = false;

    // (Re)creates and requests a banner; it shows itself at the top once loaded.
    void LoadBanner();
    void HideBanner();
    void LoadBanner2();
    void HideBanner2();
    void LoadInterstitial();
    void LoadInterstitial2();
    // Shows the ad if it is loaded, else requests it.
    void ShowInterstitial();
    void ShowInterstitial2();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    // Custom (an offset of 100 from the top), Top or Bottom; any other value does nothing.
    void SetAdViewPosition(dl::AdPosition position);
    void SetAdViewPosition2(dl::AdPosition position);

  protected:
    void onCreate() override;
    void onStart() override;
    void onLayoutSizeChanged() override;
    void onDestroy() override;

  private:
    // One of the three full-screen ads: its object, its loaded flag, its id and its lines.
    struct FullScreenSlot;
    static const FullScreenSlot kInterstitial1, kInterstitial2, kRewarded;

    void loadBanner(AdId FBADsManagertwo::*view, const std::string& placement,
                    dl::BannerSize size);
    void loadFullScreen(const FullScreenSlot& slot);
    void showFullScreen(const FullScreenSlot& slot);
    void setPosition(AdId view, dl::AdPosition FBADsManagertwo::*recorded,
                     dl::AdPosition position);
    // Disposes the ad (if any) and forgets it.
    void release(AdId& ad);
};
