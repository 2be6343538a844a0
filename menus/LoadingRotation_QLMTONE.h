#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The loading panel: spins its image and, from the moment the panel is shown, loads the run
// scene after 10 s in the menu (an ad plays meanwhile) or after 3 s in a run scene. Hiding
// the panel (the back key in the menu) calls the load off; showing it again starts the wait
// afresh.
class LoadingRotation_QLMTONE : public dl::Behaviour {
  public:
    static constexpr float kMenuWait = 10.f;
    static constexpr float kRunWait = 3.f;
    static constexpr float kDegreesPerFrame = -10.f;

    LoadingRotation_QLMTONE();

    dl::ObjectRef LoadinBg;  // the spinner image; may be absent

    void StartGame();
    void StartGameplay();

  protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

  private:
    void scheduleLoad();
    static void loadRunScene();
};
