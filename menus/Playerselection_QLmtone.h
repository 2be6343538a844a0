#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The character screen. This part carries the screen's way on: "Select" opens the loading
// screen (which starts the run), "Worlds" the world selection, "Back" the main menu. The
// stage, browsing and buying plug in here.
class Playerselection_QLmtone : public dl::Behaviour {
  public:
    dl::ObjectRef PlayerSelectionMenu;
    dl::ObjectRef MainMenuParent;
    dl::ObjectRef loadingParent;
    dl::ObjectRef LevelSelectionParent;  // opened by "Worlds"

    // The character the player chose (0 to 5); the runner reads it when the run scene
    // opens. Kept for the app's life, never saved.
    inline static int PlayerIndex = 0;

    void OnButtonClick(const std::string& ButtonName);
};
