#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The animated loading caption: steps through its frames at `speed` frames per second of game
// time and wraps to the first after the last.
class loadingText : public dl::Behaviour {
  public:
    dl::Ref<dl::Text> loading;
    std::vector<std::string> TextArray;
    float index = 0.f;
    float speed = 5.f;

  protected:
    void onFrame() override;
};
