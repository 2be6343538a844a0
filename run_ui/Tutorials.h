#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "engine/ui/Text.h"
#include "links/InputLink.h"

// Teaches the four moves (left, right, up, down) on the first two runs, one prompt at a time,
// then starts the run; from the third run on it starts the run at once.
class Tutorials : public dl::Behaviour {
  public:
    dl::Ref<dl::Text> swipeInfo;
    dl::ObjectRef tutorialParent;
    dl::ObjectRef hud;
    dl::ObjectRef swipeUp_Obj, swipeDown_Obj, swiperight_Obj, swipeLeft_Obj;
    // The move the tutorial waits for (at most one is set).
    bool swipeRight = false, swipeLeft = false, swipeUp = false, swipeDown = false;
    bool showTuto = false;

    // Ends the tutorial and starts the run (it starts no countdown, whatever the name says).
    void ActivateCountDown();

  protected:
    void onEnable() override;
    void onFrame() override;

  private:
    // The move was made this frame: its arrow key went down or the input saw the swipe.
    static bool moved(dl::Key arrow, bool InputLink::*swipe);
    // Clears the input's swipe signal once the tutorial has used it.
    static void consume(bool InputLink::*swipe);
    void setPrompt(const char* text);
};
