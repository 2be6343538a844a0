/*
 * Keeps a readiness timer for each placement and turns show requests into pictures on the
 * AdScreen. initialize() starts the timers, update() moves them on, and a full-screen show that
 * opens restarts the timer of the placement it used. Readiness changes from false to true only
 * inside update(), which also sets the clock that new delays count from. A show's result comes
 * from the screen's close callback or, if the show could not open, from a queue that the next
 * update() empties.
 */
#include "engine/ads/SimulatedSecondaryNetwork.h"

#include "engine/ads/AdScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace dl {
namespace {

constexpr Vec4 kSecondaryColour{0.93f, 0.5f, 0.12f, 1.f};
constexpr const char* kBannerKey = "secondary:banner";
constexpr const char* kShowKey = "secondary:show";

}  // namespace

SimulatedSecondaryNetwork::SimulatedSecondaryNetwork(AdScreen& screen,
                                                     const SimulatedAdSettings& settings,
                                                     RandomStream& random)
    : screen_(screen), settings_(settings), random_(random) {}

// An empty identifier leaves the network uninitialised, so a later call can still succeed; after a
// success further calls change nothing.
void SimulatedSecondaryNetwork::initialize(const std::string& gameId) {
    if (initialized_) return;
    if (gameId.empty()) {
        Log::line("secondary network: no game identifier; not initialised");
        return;
    }
    initialized_ = true;
    for (const AdPlacement& p : settings_.secondaryPlacements) {
        // A skipped placement gets no entry in the map, so it never becomes ready and a show of it
        // reports Failed.
        if (!settings_.placementExists(p.name)) continue;
        Placement& placement = placements_[p.name];
        placement.format = p.format;
        prepare(placement);
    }
}

void SimulatedSecondaryNetwork::prepare(Placement& placement) {
    placement.ready = false;
    // Counts from the last update(), not from the moment of the call: with now_ at 10 and a delay
    // of 2, the placement is due at 12.
    placement.readyAt = now_ + settings_.delaySeconds;
}

SimulatedSecondaryNetwork::Placement* SimulatedSecondaryNetwork::find(const std::string& name) {
    auto it = placements_.find(name);
    return it == placements_.end() ? nullptr : &it->second;
}

bool SimulatedSecondaryNetwork::isReady() const {
    return isReady(settings_.secondaryDefaultPlacement);
}

bool SimulatedSecondaryNetwork::isReady(const std::string& name) const {
    auto it = placements_.find(name);
    return initialized_ && it != placements_.end() && it->second.ready;
}

void SimulatedSecondaryNetwork::update(double now) {
    now_ = now;
    for (auto& [name, placement] : placements_) {
        // A placement due exactly at `now` is handled in this call. Each gets at most one attempt
        // per update, however far the time has jumped.
        if (placement.ready || placement.readyAt > now) continue;
        if (random_.value01() < settings_.failRate)
            placement.readyAt = now + settings_.delaySeconds;  // the network tries again
        else
            placement.ready = true;
    }
    // Taken out first: a result callback may show another placement.
    auto results = std::move(results_);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks can add to
    // it. What they add waits for the next update.
    results_.clear();
    for (auto& [callback, result] : results) callback(result);
}

void SimulatedSecondaryNetwork::show() {
    show(settings_.secondaryDefaultPlacement);
}

void SimulatedSecondaryNetwork::show(const std::string& name, ShowOptions options) {
    Placement* placement = find(name);
    // The readiness test must come first: it is false for an unknown name, which keeps the null
    // pointer from being followed.
    if (!isReady(name) || placement->format == AdFormat::Banner) {
        Log::line("secondary network: " + name + " is not ready; nothing to show");
        return reportLater(std::move(options), ShowResult::Failed);
    }
    showNow(name, *placement, std::move(options));
}

void SimulatedSecondaryNetwork::showNow(const std::string& name, Placement& placement,
                                        ShowOptions options) {
    FullScreenAd picture;
    picture.key = kShowKey;
    picture.caption = std::string(adFormatName(placement.format)) + " - secondary network";
    picture.placement = name;
    picture.format = placement.format;
    picture.videoSeconds = isVideo(placement.format) ? settings_.videoSeconds : 0.f;
    picture.colour = kSecondaryColour;
    // Copied, not moved, because `options` must still hold the callback for reportLater() if the
    // screen refuses the ad.
    auto callback = options.resultCallback;
    picture.closed = [callback](bool watchedToEnd) {
        if (callback) callback(watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
    };
    if (!screen_.open(std::move(picture))) return reportLater(std::move(options), ShowResult::Failed);
    // Reached only when the ad opened, so a refused show leaves the placement ready.
    prepare(placement);  // used up: the network prepares the next one
}

void SimulatedSecondaryNetwork::reportLater(ShowOptions options, ShowResult result) {
    // Queued instead of called, so the caller of show() gets a failure only after show() has
    // returned.
    if (options.resultCallback) results_.emplace_back(std::move(options.resultCallback), result);
}

void SimulatedSecondaryNetwork::showBanner(const std::string& name) {
    if (!isReady(name)) return;
    // Remembered so that hideBanner(true) knows which placement to prepare again.
    bannerPlacement_ = name;
    BannerStrip strip;
    strip.caption = "Test ad - secondary network - " + name;
    strip.colour = kSecondaryColour;
    // Top-left is the only anchor the game uses; the strip spans the screen's top.
    screen_.showBanner(kBannerKey, strip, {BannerPlace::Edge::Top, 0.f});
}

void SimulatedSecondaryNetwork::hideBanner(bool destroy) {
    screen_.removeBanner(kBannerKey);
    // Hiding without destroying keeps the name and the readiness, so the same banner can return
    // without a new delay.
    if (!destroy || bannerPlacement_.empty()) return;
    if (Placement* placement = find(bannerPlacement_)) prepare(*placement);
    bannerPlacement_.clear();
}

bool SimulatedSecondaryNetwork::bannerShown() const {
    return screen_.bannerShown(kBannerKey);
}

}  // namespace dl
