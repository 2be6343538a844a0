// The autoplay bot in a run: it answers the continue offer by the same coins the offer is
// paid from, the banked coins and the mission rewards together.
#include <utility>

#include "RunSceneFixture.h"
#include "app/AutoplayBot.h"
#include "engine/input/InputSubsystem.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "tests/support/CaseNames.h"

namespace {

struct Wallet {
    const char* what;
    int banked, rewards;
    bool pays;  // the first continue costs 500
};

class BotPaysFromTheSpendableCoins : public RunSceneFixture,
                                     public ::testing::WithParamInterface<Wallet> {
  protected:
    bool alive() const {
        const PlayerStates s = runner().CurrentState;
        return s == PlayerStates::PlayerAlive || s == PlayerStates::fly;
    }
};

TEST_P(BotPaysFromTheSpendableCoins, WhenTheOfferCanBePaid) {
    open("gamePlay");
    dl::Prefs::setInt(PrefsKeys::kTotalCoins, GetParam().banked);
    dl::Prefs::setInt(PrefsKeys::kAddMissionCoins, GetParam().rewards);
    tapStart();
    placeObstacleGroup("WallLeft", 75.f);  // over the middle lane the runner starts in
    for (int i = 0; i < 60 * 30 && alive(); ++i) runFrames(1);
    ASSERT_FALSE(alive()) << "no crash within 30 s";
    ASSERT_TRUE(IngameUiControlQLMTOne::isGameEnd) << "no continue offer";

    // The bot takes over with the offer up.
    dl::AutoplayBot bot;
    runtime_->input().addSource(bot);
    runSeconds(2.0);  // paid at once, the runner is back a second later
    runtime_->input().removeSource(bot);
    EXPECT_EQ(alive(), GetParam().pays);
    EXPECT_EQ(bot.continues(), GetParam().pays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Wallets, BotPaysFromTheSpendableCoins,
    ::testing::Values(Wallet{"BankedCoinsAlone", 500, 0, true},
                      Wallet{"BankedCoinsAndRewards", 100, 400, true},
                      Wallet{"RewardsAlone", 0, 500, true},
                      Wallet{"ShortByOneCoin", 100, 399, false}),
    dl::test::byWhat);

}  // namespace
