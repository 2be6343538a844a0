// The coin wallet: one spendable balance, banked coins plus mission rewards, shown and tested
// alike.
#include <limits>

#include "MenuSceneFixture.h"
#include "engine/input/Key.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "persistence/CoinBalance.h"
#include "persistence/TotalCoins_QLMTone.h"

namespace {

using dl::Prefs;

// bankedAfter is the saved coin count and spendableAfter adds the rewards to it, so the two differ
// by exactly the rewards in each case.
struct WalletCase {
    const char* what;
    int banked, rewards;
    int spend;  // through SubtractCoins, 0 for none
    int bankedAfter, spendableAfter;
};

class Wallet : public MenuSceneFixture, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(Wallet, ShowsAndSpendsTheOneBalance) {
    const WalletCase& c = GetParam();
    open("MainMenu", [&] {
        Prefs::setInt("TotalCoins", c.banked);
        Prefs::setInt("AddMissionCoins", c.rewards);
        Prefs::setInt("startDailes", 1);  // no mission level to pay
    });
    TotalCoins_QLMTone& wallet = *TotalCoins_QLMTone::Static;
    EXPECT_EQ(wallet.totalCoins, c.banked + c.rewards);
    EXPECT_EQ(wallet.TotalCoinstext->text(), std::to_string(c.banked + c.rewards));
    // A zero skips the call, so FreshInstallation checks the opening balance alone.
    if (c.spend) wallet.SubtractCoins(c.spend);
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), c.bankedAfter);
    // Spending leaves the rewards key as it was. In RewardsCoverTheRest the banked coins go from
    // 950 to -50, and -50 + 100 leaves the 50 shown.
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), c.rewards);
    EXPECT_EQ(wallet.totalCoins, c.spendableAfter);
    EXPECT_EQ(wallet.TotalCoinstext->text(), std::to_string(c.spendableAfter));
    // getCoinCount gives the banked part, not the spendable one: in AllSpent it is -600 while the
    // label reads 0.
    EXPECT_EQ(wallet.getCoinCount(), c.bankedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, Wallet,
    ::testing::Values(WalletCase{"FreshInstallation", 0, 0, 0, 0, 0},
                      WalletCase{"BankedOnly", 2500, 0, 1000, 1500, 1500},
                      // The rewards make up what the banked coins lack; the label never
                      // shows the banked count gone below zero.
                      WalletCase{"RewardsCoverTheRest", 950, 100, 1000, -50, 50},
                      WalletCase{"AllSpent", 0, 600, 600, -600, 0}),
    [](const auto& info) { return std::string(info.param.what); });

class WalletKeys : public MenuSceneFixture {};

// The key adds to the saved balance instead of replacing it: 5 becomes 10005, and the label must
// follow.
TEST_F(WalletKeys, PAddsTenThousandCoins) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 5); });
    pressKey(static_cast<int>(dl::Key::P));
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), 10005);
    EXPECT_EQ(TotalCoins_QLMTone::Static->TotalCoinstext->text(), "10005");
}

// An edited file may start both counts at the most a coin key holds: no sum overflows, and
// nothing is saved beyond that most.
TEST_F(WalletKeys, SumsAtTheLimitsNeitherOverflowNorPassThem) {
    open("MainMenu", [] {
        Prefs::setInt("TotalCoins", kMostCoins);
        Prefs::setInt("AddMissionCoins", kMostCoins);
        Prefs::setInt("startDailes", 1);
    });
    TotalCoins_QLMTone& wallet = *TotalCoins_QLMTone::Static;
    EXPECT_EQ(wallet.totalCoins, kMostCoins);
    pressKey(static_cast<int>(dl::Key::P));
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), kMostCoins);
    EXPECT_EQ(wallet.totalCoins, kMostCoins);
    Prefs::setInt("TotalCoins", -kMostCoins);
    wallet.SubtractCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), -kMostCoins);
    EXPECT_EQ(wallet.totalCoins, 0);
}

TEST_F(WalletKeys, ClearCoinsErasesTheSavedProgress) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 5); });
    TotalCoins_QLMTone::Static->ClearCoins();
    // Reading with -1 as the default proves the key is gone, not merely reset to 0. The mission
    // key has to vanish as well, so the erasure reaches beyond the coins.
    EXPECT_EQ(Prefs::getInt("TotalCoins", -1), -1);
    EXPECT_EQ(Prefs::getInt("Mission", -1), -1);
}

}  // namespace
