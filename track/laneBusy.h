#pragma once

#include "engine/core/Behaviour.h"

// A hidden lane marker that turns busy (and red) for 0.8 s when an obstacle passes into it.
class laneBusy : public dl::Behaviour {
  public:
    laneBusy();

    bool IsBusy = false;
    // Time since scene load at which the last obstacle entered.
    float lastTime = 0.f;

    void lateDeactive();

  protected:
    void onEnable() override;
    void onTriggerEnter(dl::Collider& other) override;
    void onTriggerLeave(dl::Collider& other) override;
};
