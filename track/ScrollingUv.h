#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Slides a named texture of one of its renderer's materials at a fixed uv rate.
class ScrollingUv : public dl::Behaviour {
  public:
    int materialIndex = 0;
    dl::Vec2 uvAnimationRate{1.f, 0.f};
    std::string textureName = "_MainTex";
    dl::Vec2 uvOffset{0.f, 0.f};

  protected:
    void onAfterFrame() override;
};
