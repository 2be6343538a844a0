#pragma once

#include "engine/ads/AdScreen.h"
#include "engine/ads/SimulatedAdSettings.h"
#include "engine/ads/SimulatedPrimaryNetwork.h"
#include "engine/ads/SimulatedSecondaryNetwork.h"
#include "engine/core/Random.h"
#include "engine/core/Subsystem.h"

namespace dl {

// Both simulated networks and the screen they draw on, run by the engine loop: installed as
// the game's networks (AdNetworks) for as long as it lives. Add it after the UI subsystem, so
// that the ad's buttons have had this frame's pointers when the back key and the game's view
// of the input are settled. Requests are timed on the unscaled clock.
class SimulatedAdNetworks final : public Subsystem {
  public:
    explicit SimulatedAdNetworks(SimulatedAdSettings settings = {});
    ~SimulatedAdNetworks() override;
    SimulatedAdNetworks(const SimulatedAdNetworks&) = delete;
    SimulatedAdNetworks& operator=(const SimulatedAdNetworks&) = delete;

    // The installed one, if any.
    static SimulatedAdNetworks* current();

    SimulatedPrimaryNetwork& primary() { return primary_; }
    const SimulatedPrimaryNetwork& primary() const { return primary_; }
    SimulatedSecondaryNetwork& secondary() { return secondary_; }
    const SimulatedSecondaryNetwork& secondary() const { return secondary_; }
    AdScreen& screen() { return screen_; }
    const AdScreen& screen() const { return screen_; }
    // Changes apply to the next request and preparation.
    SimulatedAdSettings& settings() { return settings_; }

    void beginFrame(float unscaledDt) override;
    void frameStep(float dt, float unscaledDt) override;
    void shutdown() override;

  private:
    SimulatedAdSettings settings_;
    RandomStream random_;
    AdScreen screen_;
    SimulatedPrimaryNetwork primary_;
    SimulatedSecondaryNetwork secondary_;
    SimulatedAdNetworks* previous_ = nullptr;
    double now_ = 0.0;
};

}  // namespace dl
