#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/ads/AdScreen.h"
#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/ads/SimulatedAdSettings.h"
#include "engine/core/SceneObject.h"

namespace dl {

class RandomStream;

// The primary network for the desktop build and the tests. A request is answered after the
// settings' delay (unscaled), failing at their rate or when the account has no such placement;
// a loaded banner shows as a labelled strip, a loaded interstitial or rewarded video as a
// full-screen test ad on the AdScreen. Every ad it made stays alive until disposed: liveAds()
// is how a test sees a leak.
class SimulatedPrimaryNetwork final : public PrimaryAdNetwork {
  public:
    SimulatedPrimaryNetwork(AdScreen& screen, const SimulatedAdSettings& settings,
                            RandomStream& random);

    PrimaryAdId createBannerView(const std::string& placementId, BannerSize size) override;
    PrimaryAdId createInterstitial(const std::string& placementId) override;
    PrimaryAdId createRewardedVideo(const std::string& placementId) override;
    void registerWith(PrimaryAdId ad, SceneObject& owner) override;
    void setCallbacks(PrimaryAdId ad, PrimaryAdCallbacks callbacks) override;
    void load(PrimaryAdId ad) override;
    void show(PrimaryAdId ad) override;
    void showBanner(PrimaryAdId ad, AdPosition position) override;
    void showBannerAt(PrimaryAdId ad, double offsetY) override;
    void dispose(PrimaryAdId ad) override;

    // Answers the requests that are due by `now` (unscaled seconds).
    void update(double now);

    std::size_t liveAds() const { return ads_.size(); }
    bool isLoaded(PrimaryAdId ad) const;
    bool bannerShown(PrimaryAdId ad) const;

  private:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Used };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        BannerSize size = BannerSize::Height50;
        std::string placement;
        ObjectRef owner;
        bool registered = false;
        PrimaryAdCallbacks callbacks;
        State state = State::Idle;
        double answerAt = 0.0;
        bool impressionLogged = false;
    };
    using Callback = std::function<void()> PrimaryAdCallbacks::*;

    PrimaryAdId create(AdFormat format, const std::string& placement, BannerSize size);
    Ad* find(PrimaryAdId id);
    const Ad* find(PrimaryAdId id) const;
    void answer(PrimaryAdId id);
    void placeBanner(PrimaryAdId id, BannerPlace where);
    void logImpression(PrimaryAdId id);
    void closed(PrimaryAdId id);
    // Runs one of the ad's callbacks if the ad still exists and its owner is alive.
    void deliver(PrimaryAdId id, Callback which);
    void deliverFailure(PrimaryAdId id, const std::string& error);
    static std::string key(PrimaryAdId id);

    AdScreen& screen_;
    const SimulatedAdSettings& settings_;
    RandomStream& random_;
    std::map<PrimaryAdId, Ad> ads_;
    std::uint64_t made_ = 0;
    double now_ = 0.0;
};

}  // namespace dl
