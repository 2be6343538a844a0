/*
 * Runs both simulated networks and their shared screen as one engine subsystem, and installs them
 * as the game's networks. Instances nest: the newest is current, and destroying it hands the
 * networks back to the one before, or to the null networks.
 */
#include "engine/ads/SimulatedAdNetworks.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSubsystem.h"

namespace dl {
namespace {

SimulatedAdNetworks* g_current = nullptr;

// Salts the networks' draws apart from the game's own sequence (see RandomStream).
constexpr std::uint64_t kAdDrawsSalt = 0xADADADull;

}  // namespace

// Both networks are given the same screen, settings and random stream, so these members must be
// declared, and therefore built, before them.
SimulatedAdNetworks::SimulatedAdNetworks(SimulatedAdSettings settings)
    : settings_(std::move(settings)),
      random_(kAdDrawsSalt),
      primary_(screen_, settings_, random_),
      secondary_(screen_, settings_, random_),
      previous_(g_current) {
    g_current = this;
    AdNetworks::install(&primary_, &secondary_);
}

SimulatedAdNetworks::~SimulatedAdNetworks() {
    if (Engine::exists()) Engine::current().removeSubsystem(*this);
    if (g_current == this) {
        g_current = previous_;
        if (previous_)
            AdNetworks::install(&previous_->primary_, &previous_->secondary_);
        else
            AdNetworks::install(nullptr, nullptr);
    }
}

SimulatedAdNetworks* SimulatedAdNetworks::current() {
    return g_current;
}

void SimulatedAdNetworks::beginFrame(float) {
    if (InputSubsystem* input = InputSubsystem::current()) screen_.beginFrame(input->state());
}

void SimulatedAdNetworks::frameStep(float, float unscaledDt) {
    // The clock moves first and the screen updates last, so an ad opened from a network's callback
    // here gets its first screen update in the same frame.
    now_ += unscaledDt;
    primary_.update(now_);
    secondary_.update(now_);
    screen_.update(now_);
}

void SimulatedAdNetworks::shutdown() {
    screen_.shutdown();
}

}  // namespace dl
