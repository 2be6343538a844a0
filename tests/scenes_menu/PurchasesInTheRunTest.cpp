// What the shop sells, felt in the next run: a bought character runs in its looks with its
// touch limit, and fully upgraded power-ups last, score and fly as their values say.
#include <string>

#include "MenuSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "track/GameControllerQLMTONE.h"

namespace {

using dl::Prefs;

class PurchasesInTheRun : public MenuSceneFixture {
  protected:
    static PlayerController_QLMTone& runner() {
        return *dl::SceneObject::findWithTag("Player")->getComponent<PlayerController_QLMTone>();
    }
    static IngameUiControlQLMTOne& hud() { return *IngameUiControlQLMTOne::Static; }
    // Frames until the power-up behind `flag` ends, at time scale 0 behind the start
    // dialog: the bars count frames, not time.
    int framesOf(bool PlayerController_QLMTone::*flag) {
        PlayerController_QLMTone& r = runner();
        r.*flag = true;
        for (int frame = 1; frame <= 10000; ++frame) {
            runFrames(1);
            if (!(r.*flag)) return frame;
        }
        return -1;
    }
};

TEST_F(PurchasesInTheRun, ABoughtCharacterRunsInItsLooksWithItsTouchLimit) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 10000); });
    tap("GameModeS");
    runSeconds(0.3);
    tap("Next");
    tap("Buy");
    tap("YES");
    tap("Select");
    runSeconds(10.2);
    ASSERT_EQ(activeScene(), "gamePlay");
    PlayerController_QLMTone& r = runner();
    EXPECT_EQ(r.hitCount, 4);
    for (std::size_t i = 0; i < r.playerMesh.size(); ++i)
        EXPECT_EQ(r.playerMesh[i]->activeSelf(), i == 1) << i;
    EXPECT_EQ(r.playerMaterial->mainTexture(), r.playerTextures[1]);
    EXPECT_EQ(Prefs::getInt("TotalCoins", -1), 0);
}

// Every power-up bought to its top level in the store, then a run.
TEST_F(PurchasesInTheRun, FullUpgradesLastLongerScoreMoreAndFlyFurther) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 100000); });
    tap("Store");
    for (const char* button : {"BuyMagnet", "BuyMultiplier", "BuyFlyPower", "BuyJumpPower"})
        for (int i = 0; i < 4; ++i) tap(button);
    ASSERT_EQ(Prefs::getInt("TotalCoins", 0), 100000 - 10000 - 14000 - 18000 - 22000);
    dl::SceneManager::loadScene("gamePlay");
    runFrames(2);
    ASSERT_EQ(activeScene(), "gamePlay");

    // The score multiplier starts at 16, a multiplier pick-up doubles it, and its end brings
    // back 16, not 1.
    EXPECT_EQ(hud().multiplierValue, 16);
    runner().switchOffMultiplier();
    EXPECT_EQ(hud().multiplierValue, 16);

    // 500 frames a power-up, times its upgraded value.
    EXPECT_EQ(framesOf(&PlayerController_QLMTone::isMagnetIndicator), 9 * 500);
    EXPECT_EQ(framesOf(&PlayerController_QLMTone::isJumpModeIndicator), 8 * 500);
    EXPECT_EQ(framesOf(&PlayerController_QLMTone::isFlyModeIndicator), 8 * 500);
    EXPECT_EQ(framesOf(&PlayerController_QLMTone::isMultiplierIndicator), 16 * 500);

    // The jet pack's trail: 11 coins, and two more for each of its four levels.
    GameControllerQLMTONE& run = *GameControllerQLMTONE::Static;
    run.upCoins.clear();
    run.GenerateCoins_FlyMode();
    EXPECT_EQ(run.upCoins.size(), 19u);
}

TEST_F(PurchasesInTheRun, WithoutUpgradesThePowerUpsKeepTheirFirstValues) {
    open("gamePlay");
    EXPECT_EQ(hud().multiplierValue, 1);
    EXPECT_EQ(framesOf(&PlayerController_QLMTone::isFlyModeIndicator), 500);
    GameControllerQLMTONE& run = *GameControllerQLMTONE::Static;
    run.upCoins.clear();
    run.GenerateCoins_FlyMode();
    EXPECT_EQ(run.upCoins.size(), 11u);
}

}  // namespace
