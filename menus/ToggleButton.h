#pragma once

#include "engine/ui/Toggle.h"

// A toggle whose image shows its state: the pressed colour while on, the normal one while off.
class ToggleButton : public dl::Toggle {
  protected:
    void onPointerClick() override;
};
