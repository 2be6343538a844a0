#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// The other splash: fades its logo in, opens the menu after 1 s or at the first touch, and
// quits on the back key. Keeps the screen awake for the whole game.
class SpalshScreen : public dl::Behaviour {
  public:
    static constexpr float kWait = 1.f;

    SpalshScreen();

    dl::Vec4 c{1.f, 1.f, 1.f, 1.f};  // the logo's current colour
    dl::ObjectRef logo;              // has a renderer
    // Eases towards 255 by a hundredth of the gap per frame; the logo's alpha is not clamped.
    float alphaValue = 0.f;

    void loadMenuLevel();

  protected:
    void onStart() override;
    void onFrame() override;
};
