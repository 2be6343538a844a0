#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

// The splash scene's timer: lets time run, then after 3 s of it loads the menu scene in the
// background.
class Splashh : public dl::Behaviour {
  public:
    static constexpr float kWait = 3.f;

  protected:
    void onStart() override;

  private:
    dl::Sequence openMenu();
};
