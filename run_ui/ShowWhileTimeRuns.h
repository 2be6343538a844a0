#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

// Shows `target` only while game time runs: the tutorial's prompt and arrows wait behind the
// start dialog and the pause menu (both hold time at 0) instead of showing through their
// cards, and appear the moment the run goes.
class ShowWhileTimeRuns : public dl::Behaviour {
  public:
    dl::ObjectRef target;

  protected:
    void onStart() override { follow(); }
    void onFrame() override { follow(); }

  private:
    void follow();
};
