#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A promotional icon on a menu screen: a press opens the promoted app in the store, its close
// button hides it.
class MarkIcon : public dl::Behaviour {
  public:
    std::string IconID1;  // the promoted app's store identifier, set in the scene

    void clickonIcon();
    void closethisIcon();
};
