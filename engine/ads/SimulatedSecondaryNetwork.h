#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/SecondaryAdNetwork.h"
#include "engine/ads/SimulatedAdSettings.h"

namespace dl {

class AdScreen;
class RandomStream;

// The secondary network for the desktop build and the tests. Once initialised, each placement
// of the account becomes ready after the settings' delay (unscaled); a preparation fails at
// their rate and is tried again after another delay, and a full-screen show uses a placement
// up until it has been prepared again. Shows and the banner draw on the AdScreen.
class SimulatedSecondaryNetwork final : public SecondaryAdNetwork {
  public:
    SimulatedSecondaryNetwork(AdScreen& screen, const SimulatedAdSettings& settings,
                              RandomStream& random);

    void initialize(const std::string& gameId) override;
    bool isInitialized() const override { return initialized_; }
    bool isReady() const override;
    bool isReady(const std::string& placement) const override;
    void show() override;
    void show(const std::string& placement, ShowOptions options = {}) override;
    void setBannerPosition(BannerAnchor anchor) override { anchor_ = anchor; }
    void showBanner(const std::string& placement) override;
    void hideBanner(bool destroy) override;

    // Prepares the placements that are due by `now` (unscaled seconds) and reports the results
    // of shows that could not take place.
    void update(double now);

    bool bannerShown() const;

  private:
    struct Placement {
        AdFormat format = AdFormat::Interstitial;
        bool ready = false;
        double readyAt = 0.0;  // while not ready: when the next preparation ends
    };

    Placement* find(const std::string& name);
    void prepare(Placement& placement);
    void showNow(const std::string& name, Placement& placement, ShowOptions options);
    void reportLater(ShowOptions options, ShowResult result);

    AdScreen& screen_;
    const SimulatedAdSettings& settings_;
    RandomStream& random_;
    std::map<std::string, Placement> placements_;
    std::vector<std::pair<std::function<void(ShowResult)>, ShowResult>> results_;
    BannerAnchor anchor_ = BannerAnchor::TopLeft;
    std::string bannerPlacement_;
    bool initialized_ = false;
    double now_ = 0.0;
};

}  // namespace dl
