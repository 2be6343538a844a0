/*
 * Checks that what the runner meets on the track reaches the HUD. SetUp starts a run, then each
 * test clones a coin or power-up template ahead of the runner, lets the game run into it and
 * compares the HUD's texts, indicators and animation with the runner's state.
 */
#include <string>

#include "RunSceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateNameHash.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "track/GameControllerQLMTONE.h"

namespace {

class HudWiring : public RunSceneFixture {
  protected:
    void SetUp() override {
        open("gamePlay");
        tapStart();
        runSeconds(0.3);
    }
    // Takes x from the runner's current position, so the clone lies in its path without any
    // steering. The first template with the name is used.
    void placeAhead(const std::vector<dl::Template>& templates, const char* name, float y,
                    float ahead) {
        for (const dl::Template& t : templates)
            if (t.name() == name) {
                const dl::Vec3 at = player().transform().position();
                t.clone({at.x, y, at.z + ahead});
                return;
            }
        // FAIL returns from this helper only; the test carries on and its later checks may fail
        // too.
        FAIL() << "no template " << name;
    }
};

}  // namespace

// A coin met on the track is counted on the HUD's counter and punches its icon.
TEST_F(HudWiring, CoinsCountOnTheCounterAndPunchItsIcon) {
    placeAhead(GameControllerQLMTONE::Static->coins, "CoinsMiddle", 1.5f, 12.f);
    const std::int32_t punch = dl::stateNameHash("CoinIcon.Punch");
    bool punched = false;
    // The punch is brief, so its state is looked for after each frame on animator layer 1; a
    // single look at the end could miss it.
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        punched = punched || hud().InGameAnimator->currentStateHash(1) == punch;
    }
    // Without this check a run that met no coin could still pass the counter comparison, with zero
    // on both sides.
    ASSERT_GT(runner().Coin, 0);
    EXPECT_EQ(hud().coinsCountText->text(), dl::padded(runner().Coin, 3));
    EXPECT_TRUE(punched);
}

// A picked-up power-up shows its indicator, and its timer bar drains.
TEST_F(HudWiring, APowerUpShowsItsIndicatorAndDrainsItsBar) {
    placeAhead(GameControllerQLMTONE::Static->powerUps, "Magnet", 2.f, 10.f);
    runSeconds(1.0);
    ASSERT_TRUE(runner().isMagnetIndicator);
    EXPECT_TRUE(hud().magnetIndicator->activeInHierarchy());
    auto* bars = dl::SceneObject::find("IngameUI")->getComponent<ProgressBarQLMTone>();
    // A full bar is 1, so any value below it shows that draining has begun.
    EXPECT_LT(bars->magnetProgressBar->fillAmount(), 1.f);
    EXPECT_EQ(hud().powerUpIndicatorText->text(), "Magnet Power");
    // 500 frames at 60 a second take about 8.3 seconds, so this wait outlasts the power-up.
    runSeconds(8.5);  // 500 frames with no upgrade
    EXPECT_FALSE(hud().magnetIndicator->activeInHierarchy());
}
