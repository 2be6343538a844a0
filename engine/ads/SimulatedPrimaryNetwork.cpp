/*
 * Simulates an ad network whose ads are entries in ads_, addressed by id. load sets a time for the
 * answer, update delivers it once the clock gets there, and a loaded ad can then be shown through
 * the shared AdScreen, whose clicks and closing come back as callbacks. Ids rather than pointers
 * are carried through every delayed step, because a callback may dispose any ad; an id that is no
 * longer found makes the step do nothing.
 */
#include "engine/ads/SimulatedPrimaryNetwork.h"

#include <vector>

#include "engine/ads/AdScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace dl {
namespace {

constexpr Vec4 kPrimaryColour{0.16f, 0.38f, 0.86f, 1.f};

float bannerHeight(BannerSize size) {
    return size == BannerSize::Height90 ? 90.f : 50.f;
}

}  // namespace

SimulatedPrimaryNetwork::SimulatedPrimaryNetwork(AdScreen& screen,
                                                 const SimulatedAdSettings& settings,
                                                 RandomStream& random)
    : screen_(screen), settings_(settings), random_(random) {}

// The prefix sets these ads apart from others on the shared screen: id 3 becomes "primary:3", for
// its banner and its full-screen picture alike.
std::string SimulatedPrimaryNetwork::key(PrimaryAdId id) {
    return "primary:" + std::to_string(static_cast<std::uint64_t>(id));
}

PrimaryAdId SimulatedPrimaryNetwork::create(AdFormat format, const std::string& placement,
                                            BannerSize size) {
    // Incremented before use, so the first id is 1 and None (0) never names an ad.
    const auto id = static_cast<PrimaryAdId>(++made_);
    Ad& ad = ads_[id];
    ad.format = format;
    ad.placement = placement;
    ad.size = size;
    return id;
}

PrimaryAdId SimulatedPrimaryNetwork::createBannerView(const std::string& placementId,
                                                      BannerSize size) {
    return create(AdFormat::Banner, placementId, size);
}

PrimaryAdId SimulatedPrimaryNetwork::createInterstitial(const std::string& placementId) {
    return create(AdFormat::Interstitial, placementId, BannerSize::Height50);
}

PrimaryAdId SimulatedPrimaryNetwork::createRewardedVideo(const std::string& placementId) {
    return create(AdFormat::RewardedVideo, placementId, BannerSize::Height50);
}

// The pointer is good only until that ad is erased, so look the ad up again after anything that
// can run a callback.
SimulatedPrimaryNetwork::Ad* SimulatedPrimaryNetwork::find(PrimaryAdId id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

const SimulatedPrimaryNetwork::Ad* SimulatedPrimaryNetwork::find(PrimaryAdId id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

void SimulatedPrimaryNetwork::registerWith(PrimaryAdId id, SceneObject& owner) {
    if (Ad* ad = find(id)) {
        // Deliveries need both the flag and a living owner; an ad that was never registered still
        // loads and shows, but silently.
        ad->owner = &owner;
        ad->registered = true;
    }
}

void SimulatedPrimaryNetwork::setCallbacks(PrimaryAdId id, PrimaryAdCallbacks callbacks) {
    if (Ad* ad = find(id)) ad->callbacks = std::move(callbacks);
}

void SimulatedPrimaryNetwork::load(PrimaryAdId id) {
    Ad* ad = find(id);
    // One request at a time; a shown ad is not loaded again.
    if (!ad || ad->state == State::Loading || ad->state == State::Showing) return;
    // A loaded, failed or used ad may be requested again. One that was loaded stops being showable
    // until the new answer arrives.
    ad->state = State::Loading;
    // now_ is the time of the last update: at 12.0 with a delay of 1, the answer comes in the
    // first update at 13.0 or later. Even with no delay it waits for an update, so callbacks never
    // run inside load.
    ad->answerAt = now_ + settings_.delaySeconds;
}

void SimulatedPrimaryNetwork::update(double now) {
    now_ = now;
    // Collected before any answer is given, since a callback that adds or erases ads would disturb
    // the loop over ads_. A request made by one of these callbacks waits for the next update, even
    // with no delay.
    std::vector<PrimaryAdId> due;
    for (const auto& [id, ad] : ads_)
        if (ad.state == State::Loading && ad.answerAt <= now) due.push_back(id);
    // The callbacks may make and dispose ads, so each is looked up again.
    for (PrimaryAdId id : due) answer(id);
}

void SimulatedPrimaryNetwork::answer(PrimaryAdId id) {
    Ad* ad = find(id);
    // An earlier callback in the same update may have disposed this ad.
    if (!ad || ad->state != State::Loading) return;
    // Empty means success, so a drawn failure relies on errorText having some text. A missing
    // placement fails without a draw and leaves the random sequence where it was; otherwise, at a
    // failRate of 0.25, a draw of 0.2 fails and one of 0.25 loads.
    std::string error;
    if (!settings_.placementExists(ad->placement))
        error = "Invalid placement \"" + ad->placement + "\"";
    else if (random_.value01() < settings_.failRate)
        error = settings_.errorText;
    // Set before the callback runs, so that a loaded callback can show the ad at once and a
    // failure callback can request it again.
    ad->state = error.empty() ? State::Loaded : State::Failed;
    if (error.empty())
        deliver(id, &PrimaryAdCallbacks::loaded);
    else
        deliverFailure(id, error);
}

void SimulatedPrimaryNetwork::show(PrimaryAdId id) {
    Ad* ad = find(id);
    if (!ad || ad->format == AdFormat::Banner) return;
    if (ad->state != State::Loaded) {
        Log::line("primary network: " + ad->placement + " is not loaded; nothing to show");
        return;
    }
    FullScreenAd picture;
    picture.key = key(id);
    picture.caption = std::string(adFormatName(ad->format)) + " - primary network";
    picture.placement = ad->placement;
    picture.format = ad->format;
    picture.videoSeconds = ad->format == AdFormat::RewardedVideo ? settings_.videoSeconds : 0.f;
    picture.colour = kPrimaryColour;
    // The handlers hold the id, not the Ad pointer, because the ad may be disposed while its
    // picture is up.
    picture.clicked = [this, id] { deliver(id, &PrimaryAdCallbacks::clicked); };
    // The watched-to-end result is dropped: closed is reported the same way for a video cut short.
    picture.closed = [this, id](bool) { closed(id); };
    if (!screen_.open(std::move(picture))) return;  // still loaded: another ad is in the way
    ad->state = State::Showing;
    logImpression(id);
}

void SimulatedPrimaryNetwork::closed(PrimaryAdId id) {
    // A shown ad is spent and needs a new load before the next show. The state changes before the
    // callback so that the callback itself may call load, which refuses an ad still Showing.
    if (Ad* ad = find(id)) ad->state = State::Used;
    deliver(id, &PrimaryAdCallbacks::closed);
}

void SimulatedPrimaryNetwork::logImpression(PrimaryAdId id) {
    Ad* ad = find(id);
    // One impression per ad object: the flag stays set through later loads, shows and banner
    // moves.
    if (!ad || ad->impressionLogged) return;
    ad->impressionLogged = true;
    deliver(id, &PrimaryAdCallbacks::impression);
}

void SimulatedPrimaryNetwork::showBanner(PrimaryAdId id, AdPosition position) {
    // Custom and values outside the enum match neither test, so a banner already on screen stays
    // where it is.
    if (position == AdPosition::Top) placeBanner(id, {BannerPlace::Edge::Top, 0.f});
    if (position == AdPosition::Bottom) placeBanner(id, {BannerPlace::Edge::Bottom, 0.f});
}

void SimulatedPrimaryNetwork::showBannerAt(PrimaryAdId id, double offsetY) {
    placeBanner(id, {BannerPlace::Edge::Top, static_cast<float>(offsetY)});
}

void SimulatedPrimaryNetwork::placeBanner(PrimaryAdId id, BannerPlace where) {
    Ad* ad = find(id);
    // Showing a banner leaves it Loaded, unlike a full-screen ad, so it can be placed again to
    // move it. A new load blocks placing until it succeeds, but does not take the strip off the
    // screen.
    if (!ad || ad->format != AdFormat::Banner || ad->state != State::Loaded) return;
    BannerStrip strip;
    strip.height = bannerHeight(ad->size);
    strip.caption = "Test ad - primary network - " + ad->placement;
    strip.colour = kPrimaryColour;
    strip.clicked = [this, id] { deliver(id, &PrimaryAdCallbacks::clicked); };
    screen_.showBanner(key(id), strip, where);
    logImpression(id);
}

void SimulatedPrimaryNetwork::dispose(PrimaryAdId id) {
    // A second dispose, or an unknown id, stops here. Otherwise both screen calls are made
    // whatever the format, and the one that does not apply finds nothing under the key.
    if (ads_.erase(id) == 0) return;
    screen_.removeBanner(key(id));
    screen_.dismiss(key(id));
}

bool SimulatedPrimaryNetwork::isLoaded(PrimaryAdId id) const {
    const Ad* ad = find(id);
    return ad && ad->state == State::Loaded;
}

bool SimulatedPrimaryNetwork::bannerShown(PrimaryAdId id) const {
    return find(id) && screen_.bannerShown(key(id));
}

// The member pointer picks which of the callbacks without arguments to run. An ad without a
// registration, a living owner or that callback is passed over quietly.
void SimulatedPrimaryNetwork::deliver(PrimaryAdId id, Callback which) {
    const Ad* ad = find(id);
    if (!ad || !ad->registered || !ad->owner) return;
    // A copy: the callback may dispose the ad it belongs to.
    std::function<void()> call = ad->callbacks.*which;
    if (call) call();
}

// Separate from deliver because failedToLoad takes the error text, which the Callback member
// pointer cannot name; the same conditions and the same copy before the call apply.
void SimulatedPrimaryNetwork::deliverFailure(PrimaryAdId id, const std::string& error) {
    const Ad* ad = find(id);
    if (!ad || !ad->registered || !ad->owner) return;
    std::function<void(const std::string&)> call = ad->callbacks.failedToLoad;
    if (call) call(error);
}

}  // namespace dl
