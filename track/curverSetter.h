#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Bends the whole world left and right in a slow 30 s cycle through the global shader vector
// "_Offset". The bend moves 0.04 per frame, not per second.
class curverSetter : public dl::Behaviour {
  public:
    static constexpr float kStepPerFrame = 0.04f;
    static constexpr float kSwingSeconds = 30.f;

    curverSetter();

    dl::Vec4 curveOffsetValues{0.f};
    dl::Vec4 targetCurveVector{0.f};

    void BendToRightCurve();
    void BendToLeftCurve();

  protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
};
