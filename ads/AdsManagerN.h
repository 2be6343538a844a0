#pragma once

#include <string>

#include "engine/ads/SecondaryAdNetwork.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The game's front to the secondary ad network. It never requests anything: the network
// prepares its placements on its own once initialised, and the manager shows a placement only
// when it is ready (a placement that is not ready is skipped without a word; only the rewarded
// one logs). It grants no reward. Game code calls it only on Android (see AdCalls); it lives on
// an object kept across scene loads.
class AdsManagerN : public dl::Behaviour {
  public:
    // The account's placement names.
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kBannerPlacement = "BannerID";
    static constexpr const char* kInterstitialPlacement = "IntersID";
    static constexpr const char* kInterstitial2Placement = "IntersID2";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    inline static dl::Ref<AdsManagerN> Instance;

    std::string _zentriid;

    void ShowZentriADS();  // the network's default placement
    void showZentri();
    void showZentriBanner();
    void HideZentriBanner();  // hides without destroying, and only while the banner is ready
    void showZentriInterstitial();
    void showZentriInterstitial2();
    void ShowRewardedZentriADS();
    // The rewarded placement's result: logged, nothing granted.
    void HandleShowResult(dl::ShowResult result);

  protected:
    void onCreate() override;
    void onStart() override;

  private:
    static void showIfReady(const char* placement);
};
