#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// Lights up the main menu's mode button that matches the training flag and dims the other,
// so the player sees which run "Play" starts.
class ModeHighlight : public dl::Behaviour {
  public:
    dl::Ref<dl::Image> normalRun, trainingRun;
    dl::Vec4 normalColour{1.f, 1.f, 1.f, 1.f};
    dl::Vec4 trainingColour{1.f, 1.f, 1.f, 1.f};
    float dimmed = 0.4f;  // brightness of the mode not chosen

  protected:
    void onFrame() override;

  private:
    dl::Vec4 dim(const dl::Vec4& colour) const;
};
