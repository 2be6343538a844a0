#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "menus/OpeningWorld.h"

// The world selection screen: three worlds, each leading on to the control selection. The
// choice is saved: every run opens in the world last chosen, until another is.
class levelSelection_QLMTONE : public dl::Behaviour {
  public:
    // The chosen world's name; none until one is chosen in this launch. The run scene is
    // chosen by the training flag alone; the run reads the saved choice for its first world.
    inline static std::optional<std::string> levelName;
    dl::ObjectRef ControlSelection;
    dl::ObjectRef PlayerSelectionMenu;
    dl::ObjectRef LevelSelectionParent;

    void OnButtonClick(const std::string& ButtonName);

  private:
    void chooseWorld(const char* name, OpeningWorld world);
};
