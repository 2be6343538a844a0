#include "run_ui/OfferBackdropTap.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace {

// A press that moved less than this share of the screen width is a tap. The run's swipes
// start at a fifteenth; half of that leaves room for a shaky finger.
constexpr float kTapSlopOfWidth = 1.f / 30.f;

}  // namespace

void OfferBackdropTap::attach(dl::Button& backdrop, std::function<void()> decline) {
    decline_ = std::move(decline);
    dl::Ref<OfferBackdropTap> self(this);
    backdrop.addPressHandler([self](const std::string&) {
        if (OfferBackdropTap* t = self.get()) t->pressed();
    });
    backdrop.addClickHandler([self](const std::string&) {
        if (OfferBackdropTap* t = self.get()) t->clicked();
    });
}

void OfferBackdropTap::onEnable() {
    shownFor_ = 0.f;
    pressArmed_ = false;
}

void OfferBackdropTap::onFrame() {
    shownFor_ += dl::Time::deltaTime();
}

void OfferBackdropTap::pressed() {
    pressArmed_ = shownFor_ >= kArmSeconds;
    pressedAt_ = dl::Input::pointerPosition();
}

void OfferBackdropTap::clicked() {
    const float slop = kTapSlopOfWidth * static_cast<float>(dl::Input::screenWidth());
    const bool tap = glm::length(dl::Input::pointerPosition() - pressedAt_) < slop;
    if (pressArmed_ && tap && decline_) decline_();
    pressArmed_ = false;
}
