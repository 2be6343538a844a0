#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The control scheme screen: either scheme opens the loading screen; the choice itself is
// not kept.
class ControlSelection_QLMTone : public dl::Behaviour {
  public:
    dl::ObjectRef LoadingMenuParent;
    dl::ObjectRef LevelSelectionParent;
    dl::ObjectRef ControlSelectionParent;
    dl::ObjectRef TotalCoinsParent;

    void OnButtonClic(const std::string& ButtonName);
};
