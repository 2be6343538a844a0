#include "menus/buyPopUP_QLMTone.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "menus/MenuActions.h"
#include "menus/Playerselection_QLmtone.h"
#include "persistence/PrefsKeys.h"
#include "persistence/TotalCoins_QLMTone.h"

// Both writes land in the same frame, and the saved progress commits a frame's writes as one
// transaction: the character is granted and paid for together or, if the game dies first,
// neither.
void buyPopUP_QLMTone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "YES") {
        dl::Prefs::setInt(PrefsKeys::isPlayerPurchasedKey(Playerselection_QLmtone::PlayerIndex), 1);
        if (TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>())
            wallet->SubtractCoins(PlayerCost);
        showPanel(SelectBtn, true);
        showPanel(BuyBtn, false);
        backToCharacterScreen();
        if (Playerselection_QLmtone* selection = playerSelection.get()) selection->showcarINFO();
        playMenuClick();
    } else if (ButtonName == "NO") {
        playMenuClick();
        backToCharacterScreen();
    }
}

// The character screen sets the price just before it shows the popup.
void buyPopUP_QLMTone::onEnable() {
    if (priceText) priceText->setText(std::to_string(PlayerCost));
}

void buyPopUP_QLMTone::onAfterFrame() {
    if (dl::Input::keyDown(dl::Key::Escape)) backToCharacterScreen();  // no click for the key
}

void buyPopUP_QLMTone::backToCharacterScreen() {
    showPanel(buyPopUpMenuParent, false);
    showPanel(PlayerSelectionMenuParent, true);
}
