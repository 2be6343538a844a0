#pragma once

#include "engine/core/Behaviour.h"

// Removes its object 6 s after it leaves the view, once it has been seen at all, unless it
// is seen again meanwhile (something ahead that the view loses for a moment stays).
class Destroyer : public dl::Behaviour {
  public:
    Destroyer();

    bool isObjDestoy = false;

    void ForgetUnseen();

  protected:
    void onBecameVisible() override;
    void onBecameInvisible() override;
};
