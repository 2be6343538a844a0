/*
 * Puts banner strips and one full-screen ad on a shared canvas and steers what the game gets
 * meanwhile. open takes hold of time, sound and input, and update then advances the video. close
 * and dismiss both end in takeDown, which gives back time and sound at once; input comes back
 * later, when beginFrame finds nothing pressed. Scene objects can vanish from outside, so the
 * references to them are tested before use.
 */
#include "engine/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdNetworks.h"
#include "engine/ads/internal/AdPictures.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSubsystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace dl {
namespace {

void destroyNow(ObjectRef& object) {
    if (SceneObject* o = object.get()) {
        o->setActive(false);  // off the screen and out of the pointer's way this frame
        SceneObject::destroy(o);
    }
    object.reset();
}

// The press that closed an ad (or began under it) is still going on.
bool stillPressing(const InputState& input) {
    // The release edges count too: the game would otherwise see the end of a press whose start was
    // hidden from it.
    return input.pointerHeld() || input.pointerUp() || !input.touches().empty() ||
           input.key(Key::Escape) || input.keyUp(Key::Escape);
}

std::string countdownText(float secondsLeft) {
    if (secondsLeft <= 0.f) return "Video finished";
    // Rounds up, so 4.2 seconds left reads "5 s" and "0 s" never appears.
    return "Video ends in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}

}  // namespace

AdScreen::~AdScreen() {
    shutdown();
    // The buttons call back into this screen: they must not outlive it.
    for (auto& [key, strip] : banners_) destroyNow(strip);
    if (open_) destroyNow(open_->picture);
    destroyNow(canvas_);
}

SceneObject& AdScreen::layer(bool fullScreen) {
    // One missing piece rebuilds all three, so both layers come from the same canvas.
    if (!canvas_ || !bannerLayer_ || !fullScreenLayer_) {
        destroyNow(canvas_);
        adpictures::Layers made = adpictures::canvas();
        canvas_ = made.canvas;
        bannerLayer_ = made.banners;
        fullScreenLayer_ = made.fullScreen;
    }
    return fullScreen ? *fullScreenLayer_ : *bannerLayer_;
}

void AdScreen::showBanner(const std::string& key, const BannerStrip& strip, BannerPlace place) {
    ObjectRef& slot = banners_[key];
    // A strip that still exists is only placed again: it keeps the caption and click handler it
    // was built with, while height and place come from this call.
    if (!slot) {
        Button& button = adpictures::bannerStrip(layer(false), strip);
        button.addClickHandler([clicked = strip.clicked](const std::string&) {
            if (clicked) clicked();
        });
        slot = &button.object();
    }
    adpictures::place(*slot, strip.height, place);
    updateTopCover();
}

void AdScreen::removeBanner(const std::string& key) {
    auto it = banners_.find(key);
    if (it == banners_.end()) return;
    destroyNow(it->second);
    banners_.erase(it);
    updateTopCover();
}

// Banners in the upper half of the screen count as covering it from the top down to their
// lower edge; those at the bottom edge leave the top alone.
void AdScreen::updateTopCover() {
    const float top = static_cast<float>(Input::screenHeight());
    float cover = 0.f;
    for (const auto& [key, banner] : banners_) {
        if (!banner || !banner->activeInHierarchy()) continue;
        const RectLayout* layout = banner->getComponent<RectLayout>();
        if (!layout) continue;
        const Rect r = layout->screenRect();
        // y grows upwards. On a screen 1000 pixels high, a strip from 800 to 900 has its centre at
        // 850, above 500, and covers 1000 - 800 = 200. The strip reaching lowest decides.
        if (r.center().y > top * 0.5f) cover = std::max(cover, top - r.min.y);
    }
    AdNetworks::setTopBannerCover(cover);
}

bool AdScreen::bannerShown(const std::string& key) const {
    auto it = banners_.find(key);
    return it != banners_.end() && it->second && it->second->activeInHierarchy();
}

bool AdScreen::open(FullScreenAd ad) {
    if (open_) {
        Log::line("ad screen: " + ad.placement + " is not shown, another full-screen ad is open");
        return false;
    }
    ++shown_[static_cast<std::size_t>(ad.format)];
    open_.emplace();
    open_->ad = std::move(ad);
    // A picture counts as watched from the start; a video has to earn it in update.
    open_->watchedToEnd = open_->ad.videoSeconds <= 0.f;
    buildPicture(*open_);
    if (Engine::exists()) Time::hold(true);
    if (AudioSubsystem* audio = AudioSubsystem::current()) audio->setCovered(true);
    holding_ = true;
    coverGame(true);
    return true;
}

void AdScreen::buildPicture(Open& open) {
    adpictures::FullScreenPicture p = adpictures::fullScreen(layer(true), open.ad);
    open.picture = p.root;
    open.progress = p.progress;
    open.countdown = p.countdown;
    p.close->addClickHandler([this](const std::string&) { close(); });
    p.body->addClickHandler([clicked = open.ad.clicked](const std::string&) {
        if (clicked) clicked();
    });
}

void AdScreen::close() {
    if (!open_) return;
    // Moved out first, because takeDown destroys the ad that owns the callback.
    std::function<void(bool)> closed = std::move(open_->ad.closed);
    const bool watchedToEnd = open_->watchedToEnd;
    takeDown();
    // Last: the callback may open the next ad.
    if (closed) closed(watchedToEnd);
}

void AdScreen::dismiss(const std::string& key) {
    if (isOpen(key)) takeDown();
}

// Leaves the input cover in place on purpose: lifting it here would show the game the rest of the
// closing press.
void AdScreen::takeDown() {
    if (!open_) return;
    destroyNow(open_->picture);
    open_.reset();
    releaseHold();
}

void AdScreen::releaseHold() {
    // The flag pairs each hold with one release, so a repeated call changes nothing.
    if (!holding_) return;
    holding_ = false;
    if (Engine::exists()) Time::hold(false);
    if (AudioSubsystem* audio = AudioSubsystem::current()) audio->setCovered(false);
}

void AdScreen::coverGame(bool covered) {
    inputCovered_ = covered;
    if (InputSubsystem* input = InputSubsystem::current()) input->setGameCovered(covered);
}

void AdScreen::beginFrame(const InputState& input) {
    // The device's back key arrives as Escape; either edge closes the ad.
    if (open_ && (input.keyDown(Key::Escape) || input.keyUp(Key::Escape))) close();
    // A press alone never starts the cover, it only prolongs one already there, so ordinary
    // presses in play reach the game. The test follows close, whose callback may have opened
    // another ad.
    coverGame(open_.has_value() || (inputCovered_ && stillPressing(input)));
    updateTopCover();  // the screen may have changed size
}

void AdScreen::update(double now) {
    if (!open_) return;
    if (!open_->picture) {
        Log::line("ad screen: the picture of " + open_->ad.placement + " was removed; it closes");
        close();
        return;
    }
    // The video's clock starts here, so time between open and the first update is not counted. The
    // caller's clock must keep running while game time is held, or the video would never end.
    if (open_->openedAt < 0.0) open_->openedAt = now;
    const float length = open_->ad.videoSeconds;
    const float elapsed = static_cast<float>(now - open_->openedAt);
    // With a length of 15 and 6 seconds elapsed, this is false, the bar fills to 0.4 and the text
    // says 9 s.
    open_->watchedToEnd = elapsed >= length;
    if (Image* bar = open_->progress.get())
        bar->setFillAmount(length > 0.f ? elapsed / length : 1.f);
    if (Text* text = open_->countdown.get()) text->setText(countdownText(length - elapsed));
}

// May run more than once, as the destructor calls it again. An ad still open gets no closed
// callback from here.
void AdScreen::shutdown() {
    releaseHold();
    coverGame(false);
    AdNetworks::setTopBannerCover(0.f);
}

}  // namespace dl
