#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The credits screen; its one button returns to the main menu.
class CreditsMenu_qlmtone : public dl::Behaviour {
  public:
    dl::ObjectRef CreditsMenuParent;
    dl::ObjectRef MainMenuParent;

    void OnButtonClick(const std::string& ButtonName);
};
