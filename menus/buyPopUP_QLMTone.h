#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class Playerselection_QLmtone;

// The character purchase's confirmation, on its own panel. "YES" grants the shown character
// and charges its price; "NO" and the back key go back to the character screen and charge
// nothing. While the popup is shown the back key is its alone: the screen switcher leaves
// the key be, and the popup reads it after every frame step, so the order in which the two
// run does not matter.
class buyPopUP_QLMTone : public dl::Behaviour {
  public:
    dl::ObjectRef PlayerSelectionMenuParent;
    dl::ObjectRef buyPopUpMenuParent;
    dl::ObjectRef SelectBtn, BuyBtn;  // the character screen's run and buy buttons
    // Refreshes the character screen after a purchase, so its caption reads "Run" at once.
    dl::Ref<Playerselection_QLmtone> playerSelection;
    dl::Ref<dl::Text> priceText;  // shows what "YES" will charge
    // The coins the next "YES" charges, set when the popup opens.
    inline static int PlayerCost = 0;

    void OnButtonClick(const std::string& ButtonName);

  protected:
    void onEnable() override;
    void onAfterFrame() override;

  private:
    void backToCharacterScreen();
};
