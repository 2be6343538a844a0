#pragma once

#include "engine/core/Behaviour.h"

// Removes its object 6 s after it leaves the view, once it has been seen at all.
class Destroyer : public dl::Behaviour {
  public:
    bool isObjDestoy = false;

  protected:
    void onBecameVisible() override;
    void onBecameInvisible() override;
};
