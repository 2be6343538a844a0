#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The upgrade store screen. This part carries its way back to the main menu; the purchase
// rows plug in here.
class StoreMenu_QLMTone : public dl::Behaviour {
  public:
    dl::ObjectRef unSufficentCoinsParent;
    dl::ObjectRef mainMenuParent;
    dl::ObjectRef StoreMenuParent;

    void OnButtonClick(const std::string& ButtonName);
};
