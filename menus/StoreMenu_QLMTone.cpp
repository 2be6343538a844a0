#include "menus/StoreMenu_QLMTone.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "menus/MenuActions.h"
#include "menus/PowerUpUpgrades.h"
#include "persistence/CoinBalance.h"
#include "persistence/TotalCoins_QLMTone.h"

using dl::Prefs;

// A power-up's saved keys with the labels and indicators of its row.
struct StoreMenu_QLMTone::Row {
    const PowerUpUpgrade& upgrade;
    // Pointers to members, not to objects: the static table holds no instance, and each use
    // applies them to the current store with this->*.
    std::vector<dl::ObjectRef> StoreMenu_QLMTone::*indicators;
    dl::Ref<dl::Text> StoreMenu_QLMTone::*cost;
    dl::Ref<dl::Text> StoreMenu_QLMTone::*full;
};

// The order matters, because the four purchase methods pick their row by position, 0 to 3.
const StoreMenu_QLMTone::Row StoreMenu_QLMTone::kRows[] = {
    {kPowerUpUpgrades[0], &StoreMenu_QLMTone::MagnetIndicators, &StoreMenu_QLMTone::magnetCostText,
     &StoreMenu_QLMTone::MagnetFull},
    {kPowerUpUpgrades[1], &StoreMenu_QLMTone::multiplierIndicators,
     &StoreMenu_QLMTone::multiplierCostText, &StoreMenu_QLMTone::MultiplayerFull},
    {kPowerUpUpgrades[2], &StoreMenu_QLMTone::flyIndicators, &StoreMenu_QLMTone::flyCostText,
     &StoreMenu_QLMTone::flyFullText},
    {kPowerUpUpgrades[3], &StoreMenu_QLMTone::jumpIndicators, &StoreMenu_QLMTone::jumpCostText,
     &StoreMenu_QLMTone::jumpFullText},
};

namespace {

int levelOf(const PowerUpUpgrade& upgrade) {
    return Prefs::getInt(upgrade.levelKey, 0);
}

}  // namespace

std::vector<dl::ObjectRef>& StoreMenu_QLMTone::indicators(const Row& row) {
    return this->*row.indicators;
}

// The first time the store is shown in a menu scene.
void StoreMenu_QLMTone::onStart() {
    for (const Row& row : kRows) {
        std::vector<dl::ObjectRef>& pips = indicators(row);
        // Clamping keeps the loop inside the indicator list: a saved level of 4 with three
        // indicators lights three, and a negative level lights none.
        const int level = std::clamp(levelOf(row.upgrade), 0, static_cast<int>(pips.size()));
        for (int i = 0; i < level; ++i) showPanel(pips[static_cast<std::size_t>(i)], true);
        if (level >= kTopLevel) showFull(row);
    }
    // Fills the labels at once instead of leaving the scene's text until the first timed refresh.
    refreshPrices();
}

// The price labels follow a purchase within a second.
void StoreMenu_QLMTone::onFrame() {
    const float now = dl::Time::timeSinceLevelLoad();
    if (now - lastTime <= kPriceRefreshSeconds) return;
    refreshPrices();
    lastTime = now;
}

void StoreMenu_QLMTone::refreshPrices() {
    for (const Row& row : kRows)
        if (const dl::Ref<dl::Text>& label = this->*row.cost)
            label->setText(
                std::to_string(Prefs::getInt(row.upgrade.costKey, row.upgrade.firstCost)));
}

// "Full" takes the price's place: a power-up at its top level has no next price.
void StoreMenu_QLMTone::showFull(const Row& row) {
    if (const dl::Ref<dl::Text>& full = this->*row.full) full->setText("Full");
    // Hiding the object is enough: refreshPrices keeps writing to this label, but the text stays
    // out of sight.
    if (const dl::Ref<dl::Text>& cost = this->*row.cost) cost->object().setActive(false);
}

void StoreMenu_QLMTone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "BuyMagnet") {
        IncraseMagnetPower();
    } else if (ButtonName == "BuyMultiplier") {
        IncraseMultipiler();
    } else if (ButtonName == "BuyFlyPower") {
        IncreaseFlyPower();
    } else if (ButtonName == "BuyJumpPower") {
        IncreaseJumpPower();
    } else if (ButtonName == "Back") {
        showPanel(StoreMenuParent, false);
        showPanel(mainMenuParent, true);
    } else if (ButtonName == "Okay") {
        // The not-enough-coins popup's button: back to the store it came from. The back key
        // over the popup still goes to the main menu.
        showPanel(unSufficentCoinsParent, false);
        showPanel(StoreMenuParent, true);
    } else {
        return;
    }
    playMenuClick();
}

void StoreMenu_QLMTone::IncraseMagnetPower() {
    purchase(kRows[0]);
}

void StoreMenu_QLMTone::IncraseMultipiler() {
    purchase(kRows[1]);
}

void StoreMenu_QLMTone::IncreaseFlyPower() {
    purchase(kRows[2]);
}

void StoreMenu_QLMTone::IncreaseJumpPower() {
    purchase(kRows[3]);
}

// At the top level nothing is charged, whatever the balance; a short balance opens the
// not-enough-coins popup and changes nothing.
void StoreMenu_QLMTone::purchase(const Row& row) {
    const PowerUpUpgrade& u = row.upgrade;
    TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>();
    const int price = Prefs::getInt(u.costKey, u.firstCost);
    const int level = levelOf(u);
    if (level >= kTopLevel) return showFull(row);
    if (!wallet || wallet->totalCoins < price) {
        showPanel(unSufficentCoinsParent, true);
        showPanel(StoreMenuParent, false);
        return;
    }
    wallet->SubtractCoins(price);
    Prefs::setInt(u.costKey, coinSum(price, kUpgradePriceStep));
    std::vector<dl::ObjectRef>& pips = indicators(row);
    if (level >= 0 && level < static_cast<int>(pips.size()))
        showPanel(pips[static_cast<std::size_t>(level)], true);
    const int value = Prefs::getInt(u.inRunKey, u.inRunDefault);
    Prefs::setInt(u.inRunKey, u.doubles ? value * 2 : value + kUpgradeValueStep);
    Prefs::setInt(u.levelKey, level + 1);
    if (level + 1 >= kTopLevel) showFull(row);
}
