#pragma once

#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/ads/SecondaryAdNetwork.h"

namespace dl {

// No primary network: it makes no ads (every id it hands out is None), so nothing loads.
class NullPrimaryAdNetwork final : public PrimaryAdNetwork {
  public:
    PrimaryAdId createBannerView(const std::string&, BannerSize) override { return {}; }
    PrimaryAdId createInterstitial(const std::string&) override { return {}; }
    PrimaryAdId createRewardedVideo(const std::string&) override { return {}; }
    void registerWith(PrimaryAdId, SceneObject&) override {}
    void setCallbacks(PrimaryAdId, PrimaryAdCallbacks) override {}
    void load(PrimaryAdId) override {}
    void show(PrimaryAdId) override {}
    void showBanner(PrimaryAdId, AdPosition) override {}
    void showBannerAt(PrimaryAdId, double) override {}
    void dispose(PrimaryAdId) override {}
};

// No secondary network: it initialises, but no placement ever becomes ready.
class NullSecondaryAdNetwork final : public SecondaryAdNetwork {
  public:
    void initialize(const std::string&) override { initialized_ = true; }
    bool isInitialized() const override { return initialized_; }
    bool isReady() const override { return false; }
    bool isReady(const std::string&) const override { return false; }
    void show() override {}
    void show(const std::string&, ShowOptions) override {}
    void setBannerPosition(BannerAnchor) override {}
    void showBanner(const std::string&) override {}
    void hideBanner(bool) override {}

  private:
    bool initialized_ = false;
};

}  // namespace dl
