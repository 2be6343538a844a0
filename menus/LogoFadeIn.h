#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

// Fades the splash logo's pictures in from clear over `seconds` of game time.
class LogoFadeIn : public dl::Behaviour {
  public:
    std::vector<dl::Ref<dl::Graphic>> parts;
    float seconds = 1.2f;

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void setAlpha(float alpha);
    std::vector<float> fullAlpha_;
    float elapsed_ = 0.f;
};
