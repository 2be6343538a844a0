#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

// A button that flips between two pictures each time it is pressed (on its object's image).
class SwitchImageButton : public dl::Behaviour {
  public:
    dl::Sprite image1, image2;
    bool on = true;  // image1 is shown

    void ChangeButtonImage();

  protected:
    void onStart() override;

  private:
    void showSprite(const dl::Sprite& sprite);
};
