// The upgrade store: each power-up's four purchases with their prices, levels, indicators and
// in-run values, "Full" at the top, a short balance, and the price labels' refresh.
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/StoreMenu_QLMTone.h"

namespace {

using dl::Prefs;
using Panels = std::vector<std::string>;

// One power-up as the tests see it: object names in the store, the Prefs keys its purchases write,
// and two arrays indexed by purchase. prices[i] is what purchase i + 1 charges and inRunValues[i]
// is what inRunKey holds after it.
struct UpgradeCase {
    const char* row;  // the row's object, "<name>Row"
    const char* button;
    const char* levelKey;
    const char* costKey;
    const char* inRunKey;
    int prices[4];
    int inRunValues[4];  // after each purchase
};

// Prices within an entry must rise by 1000 a step, because FourPurchasesThenFull expects each
// purchase to save price + 1000 as the next cost. That holds for the last purchase too: the
// magnet's 4000 leaves 5000 saved, though no fifth level exists.
const UpgradeCase kUpgrades[] = {
    {"magnetRow",
     "BuyMagnet",
     "MagnetPower",
     "MagnetCost",
     "MagnetCount_Ingame",
     {1000, 2000, 3000, 4000},
     {3, 5, 7, 9}},
    {"multiplierRow",
     "BuyMultiplier",
     "Multiplier",
     "MultiplierCost",
     "MultiplierCount_Ingame",
     {2000, 3000, 4000, 5000},
     {2, 4, 8, 16}},
    {"flyRow",
     "BuyFlyPower",
     "Fly",
     "FlyCost",
     "FlyPower_Ingame",
     {3000, 4000, 5000, 6000},
     {2, 4, 6, 8}},
    {"jumpRow",
     "BuyJumpPower",
     "Jump",
     "JumpCost",
     "JumpPower_Ingame",
     {4000, 5000, 6000, 7000},
     {2, 4, 6, 8}},
};

class UpgradeStore : public MenuSceneFixture {
  protected:
    // Starts from the main menu and taps through to the store. Balance and extra keys are written
    // in the callback given to open, so both are saved before the Store tap.
    void openStore(int coins, const std::function<void()>& alsoSaved = nullptr) {
        open("MainMenu", [&] {
            Prefs::setInt("TotalCoins", coins);
            // The default nullptr makes an empty std::function, and calling one throws.
            if (alsoSaved) alsoSaved();
        });
        tap("Store");
    }
    // The lookups are dereferenced unchecked, so the store has to be in the scene and the name has
    // to be one of its rows.
    static dl::Transform& row(const char* name) {
        return *dl::SceneObject::find("StoreMenu")
                    ->transform()
                    .find(std::string("Box/Rows/") + name);
    }
    // What the row's buy button shows: its price, or "Full" in its place.
    static std::string shownPrice(const char* rowName, const char* button) {
        dl::Transform& b = *row(rowName).find(button);
        dl::Transform* price = b.find("Price");
        // Price's own active flag decides which label counts, whatever its parents' state.
        if (price->object().activeSelf()) return price->object().getComponent<dl::Text>()->text();
        return b.find("Full")->object().getComponent<dl::Text>()->text();
    }
    // Element 0 stands for Level1 and element 3 for Level4, so a row at level 2 reads true, true,
    // false, false.
    static std::vector<bool> indicators(const char* rowName) {
        std::vector<bool> shown;
        for (int i = 1; i <= 4; ++i)
            shown.push_back(row(rowName).find("Level" + std::to_string(i))->object().activeSelf());
        return shown;
    }
    // Banked coins only. Mission rewards are saved under another key and are not added here, so
    // the result can fall below zero.
    static int coins() { return Prefs::getInt("TotalCoins", 0); }
};

TEST_F(UpgradeStore, AFreshStoreShowsTheFirstPricesAndNoLevels) {
    openStore(0);
    for (const UpgradeCase& u : kUpgrades) {
        EXPECT_EQ(shownPrice(u.row, u.button), std::to_string(u.prices[0])) << u.row;
        EXPECT_EQ(indicators(u.row), std::vector<bool>(4, false)) << u.row;
    }
}

class EachUpgrade : public UpgradeStore, public ::testing::WithParamInterface<UpgradeCase> {};

// Four purchases, each charging the price shown and raising the level, the next price, the
// in-run value and one more indicator; then "Full", free of charge whatever the balance.
TEST_P(EachUpgrade, FourPurchasesThenFull) {
    const UpgradeCase& u = GetParam();
    int balance = 0;
    // The magnet's prices sum to 10000, so its store opens with 11000 and exactly 1000 must remain
    // after the fourth purchase.
    for (int price : u.prices) balance += price;
    openStore(balance + 1000);
    for (int level = 1; level <= 4; ++level) {
        const int price = u.prices[level - 1];
        // Has to come before the price is read: after a purchase the label may still show the
        // previous price for up to a second.
        runSeconds(1.1);  // the labels follow within a second
        ASSERT_EQ(shownPrice(u.row, u.button), std::to_string(price)) << "level " << level;
        // Read afresh on each pass, so a wrong charge is reported at the level where it happened.
        const int before = coins();
        tap(u.button);
        EXPECT_EQ(coins(), before - price) << "level " << level;
        EXPECT_EQ(Prefs::getInt(u.levelKey, 0), level);
        // The magnet's first purchase costs 1000 and saves 2000, which the next pass expects on
        // the label.
        EXPECT_EQ(Prefs::getInt(u.costKey, 0), price + 1000);
        EXPECT_EQ(Prefs::getInt(u.inRunKey, 0), u.inRunValues[level - 1]);
        std::vector<bool> expected(4, false);
        for (int i = 0; i < level; ++i) expected[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(indicators(u.row), expected) << "level " << level;
    }
    EXPECT_EQ(shownPrice(u.row, u.button), "Full");  // at once, not a price never charged
    runSeconds(1.1);
    EXPECT_EQ(shownPrice(u.row, u.button), "Full");
    // The remaining 1000 is below every saved cost by now (5000 for the magnet, more for the
    // others). A tap handled as a purchase would therefore open the short-balance popup, which the
    // screen check at the end rules out.
    tap(u.button);
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(Prefs::getInt(u.levelKey, 0), 4);
    EXPECT_EQ(shownPrice(u.row, u.button), "Full");
    EXPECT_EQ(shownScreens(), (Panels{"StoreMenu", "TotalCoins"}));
}

TEST_P(EachUpgrade, AShortBalanceOpensThePopupAndChangesNothing) {
    const UpgradeCase& u = GetParam();
    // One coin under the price, 999 for the magnet, is the highest balance that must still be
    // refused.
    openStore(u.prices[0] - 1);
    tap(u.button);
    EXPECT_EQ(shownScreens(), (Panels{"UnSufficentCoins", "TotalCoins"}));
    EXPECT_EQ(coins(), u.prices[0] - 1);
    EXPECT_EQ(Prefs::getInt(u.levelKey, 0), 0);
    // The default of -1 tells a key that was never written from one saved as 0, so a refused
    // purchase must not even create these keys.
    EXPECT_EQ(Prefs::getInt(u.costKey, -1), -1);
    EXPECT_EQ(Prefs::getInt(u.inRunKey, -1), -1);
    // Back from the popup leads to the main menu, not to the store behind it.
    pressBack();
    EXPECT_EQ(shownScreens(), (Panels{"MainMenu", "TotalCoins"}));
}

// Test names are built from the button names, so these must stay unique and free of characters
// that GoogleTest rejects in a name.
INSTANTIATE_TEST_SUITE_P(PowerUps, EachUpgrade, ::testing::ValuesIn(kUpgrades),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(UpgradeStore, AStoreOpenedOnSavedLevelsShowsThemAndFullAtTheTop) {
    // With no coins to spend, whatever the rows show must come from the saved keys. The magnet has
    // a saved cost of 5000 but stands at level 4, so "Full" wins over the price; Fly at level 2
    // shows its third price, 5000.
    openStore(0, [] {
        Prefs::setInt("MagnetPower", 4);
        Prefs::setInt("MagnetCost", 5000);
        Prefs::setInt("Fly", 2);
        Prefs::setInt("FlyCost", 5000);
    });
    EXPECT_EQ(indicators("magnetRow"), std::vector<bool>(4, true));
    EXPECT_EQ(shownPrice("magnetRow", "BuyMagnet"), "Full");
    EXPECT_EQ(indicators("flyRow"), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(shownPrice("flyRow", "BuyFlyPower"), "5000");
}

// The price test counts the mission rewards, as the wallet shows them; the charge comes out
// of the banked coins.
TEST_F(UpgradeStore, TheRewardsMakeUpAShortBankedBalance) {
    // 950 banked and 100 in rewards make 1050, enough for the 1000 price. The charge then takes
    // the banked count to 950 - 1000 = -50.
    openStore(950, [] { Prefs::setInt("AddMissionCoins", 100); });
    tap("BuyMagnet");
    EXPECT_EQ(coins(), -50);
    EXPECT_EQ(Prefs::getInt("MagnetPower", 0), 1);
    EXPECT_EQ(Prefs::getInt("MagnetCount_Ingame", 0), 3);
}

TEST_F(UpgradeStore, BackReturnsToTheMainMenu) {
    openStore(0);
    tap("Back");
    EXPECT_EQ(shownScreens(), (Panels{"MainMenu", "TotalCoins"}));
}

}  // namespace
