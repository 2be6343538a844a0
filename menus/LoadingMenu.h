#pragma once

#include "engine/core/Behaviour.h"

// A one-shot loader: opens the run scene "gameplay" 1 s after it starts, once.
class LoadingMenu : public dl::Behaviour {
  public:
    static constexpr float kWait = 1.f;

    LoadingMenu();

    bool justOnce = false;  // the run scene has been asked for

    void PlayGame();

  protected:
    void onStart() override;
};
