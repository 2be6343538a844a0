#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "links/InputLink.h"

class PlayerController_QLMTone;

// Turns swipes of the primary pointer, the arrow keys, the space bar and the HUD buttons into
// the runner's actions. Lane changes and rolls go straight to the runner; jumps are a flag
// (isJump) that the runner's physics step consumes, so two requests before a step make one. The
// jump request and the swipe signals are declared on InputLink, which the folders below this one
// reach.
class InputController : public InputLink {
  public:
    inline static dl::Ref<InputController> Static;

    dl::Ref<PlayerController_QLMTone> playerScript;
    float tSensitivity = 15.f;  // the swipe threshold is the screen width divided by this
    float swipe_Initial_X = 0.f, swipe_Final_X = 0.f;
    float swipe_Initial_Y = 0.f, swipe_Final_Y = 0.f;
    // 0 idle, 1 tracking a press, -1 this press already made its swipe.
    int toucheCount = 0;
    float present_Input_X = 0.f, present_Input_Y = 0.f;
    float angle = 0.f;
    float swipe_Distance = 0.f;

    void RollPlayer();
    void SpaceBar_Pressed();
    void swipeDirection();
    void Down_Button_Action_Perfrom(std::string ButtonName);
    void UP_Button_Action_Perfrom(std::string ButtonName);
    void ThrowShuriken();

  protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

  private:
    void trackPointer();
    bool runnerCanAct() const;
    static bool timeRunning();
};
