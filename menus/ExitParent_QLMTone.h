#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The exit confirmation: "Yes" quits, "No" returns to the main menu.
class ExitParent_QLMTone : public dl::Behaviour {
  public:
    dl::ObjectRef exitParent;
    dl::ObjectRef mainMenuParent;
    dl::ObjectRef totalCoinsParent;

    void OnButtonClick(const std::string& ButtonName);
};
