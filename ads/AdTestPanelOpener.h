#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// Opens the hidden ad test panel after five taps within three seconds (unscaled) on the control
// it is bound to, the way a tester reaches a hidden screen on a device.
class AdTestPanelOpener : public dl::Behaviour {
  public:
    static constexpr int kTaps = 5;
    static constexpr float kWithinSeconds = 3.f;

    dl::ObjectRef panel;

    void tap();

  private:
    int taps_ = 0;
    float firstTapAt_ = 0.f;
};
