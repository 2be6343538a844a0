#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The world selection screen: three worlds, each leading on to the control selection.
class levelSelection_QLMTONE : public dl::Behaviour {
  public:
    // The chosen world's name; none until one is chosen. Kept for the app's life. The run
    // scene is chosen by the training flag alone, so nothing reads it yet.
    inline static std::optional<std::string> levelName;
    dl::ObjectRef ControlSelection;
    dl::ObjectRef PlayerSelectionMenu;
    dl::ObjectRef LevelSelectionParent;

    void OnButtonClick(const std::string& ButtonName);

  private:
    void chooseWorld(const char* name);
};
