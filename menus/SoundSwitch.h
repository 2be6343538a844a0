#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class SwitchImageButton;

// The main menu's sound button: its picture follows the saved sound setting, and a press
// flips the picture and the setting. Sits after the button's SwitchImageButton.
class SoundSwitch : public dl::Behaviour {
  public:
    dl::Ref<SwitchImageButton> picture;

    void flip();

  protected:
    void onStart() override;
};
