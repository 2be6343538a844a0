#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace dl {
class Button;
}  // namespace dl

// On the continue offer's dim backdrop: a tap beside the card declines the offer, but only a
// deliberate one. A press that starts in the offer's first moment belongs to a player still
// dodging the crash, and a press that travels is a swipe; neither declines.
class OfferBackdropTap : public dl::Behaviour {
  public:
    // How long the offer is up before the backdrop listens (seconds of game time).
    static constexpr float kArmSeconds = 1.f;

    // Listens to the backdrop's button; `decline` ends the offer.
    void attach(dl::Button& backdrop, std::function<void()> decline);

  protected:
    void onEnable() override;
    void onFrame() override;

  private:
    void pressed();
    void clicked();

    std::function<void()> decline_;
    float shownFor_ = 0.f;
    bool pressArmed_ = false;  // the current press began after the first moment
    dl::Vec2 pressedAt_{0.f};
};
