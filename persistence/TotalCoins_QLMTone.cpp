/*
 * Keeps totalCoins and the coin label in step with the balance in the saved progress, which stays
 * the source: no sum is worked out here. Adding and subtracting both bank the change first and
 * then call UpdateCoins, because it reads the balance back and would otherwise show the old one.
 */
#include "persistence/TotalCoins_QLMTone.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"

using dl::Prefs;

void TotalCoins_QLMTone::onCreate() {
    UpdateCoins();
    Static = this;
}

void TotalCoins_QLMTone::onFrame() {
    if (dl::Input::keyDown(dl::Key::P)) AddCoins(kCheatCoins);
}

void TotalCoins_QLMTone::UpdateCoins() {
    totalCoins = spendableCoins();
    // The label shows what can be spent; the banked count alone goes below zero once mission
    // rewards have been spent.
    if (TotalCoinstext) TotalCoinstext->setText(std::to_string(totalCoins));
}

void TotalCoins_QLMTone::AddCoins(int AddingCoins) {
    bankCoins(AddingCoins);
    UpdateCoins();
}

void TotalCoins_QLMTone::SubtractCoins(int SubtractingCoins) {
    // Widened before the sign is turned, since the negative of the lowest int does not fit an int.
    bankCoins(-static_cast<long long>(SubtractingCoins));
    UpdateCoins();
}

int TotalCoins_QLMTone::getCoinCount() const {
    return Prefs::getInt(PrefsKeys::kTotalCoins, 0);
}

void TotalCoins_QLMTone::ClearCoins() {
    Prefs::deleteAll();
}

void TotalCoins_QLMTone::DeActive() {
    for (const dl::ObjectRef* panel :
         {&MainMenuParent, &LoadingMenuParent, &PlayerSelectionParent, &ControlselectionMenuParent,
          &CredtsMenuParent, &ByPopupMenuParent, &UnSufficentCoinsMenuParent,
          &LevelSelectionMenuParent, &StoreMenuParent, &UnsufficentCoinsForPlayerselectionMenu})
        if (*panel) (*panel)->setActive(false);
}
