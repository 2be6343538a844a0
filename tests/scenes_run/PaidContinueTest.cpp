// A continue bought after a crash: the runner comes back on the track, and the run goes on to
// its next end as a fresh start, wherever and whenever in the offer it was paid.
#include <algorithm>
#include <limits>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/run/OverlayAnimations.h"
#include "scenes/world/WorldContent.h"
#include "track/GameControllerQLMTONE.h"

namespace {

constexpr double kOffer = dl::RunOverlayAnimator::kContinueSeconds;

class PaidContinue : public RunSceneFixture {
  protected:
    bool alive() const {
        PlayerStates s = runner().CurrentState;
        return s == PlayerStates::PlayerAlive || s == PlayerStates::fly;
    }
    bool shown(const dl::ObjectRef& panel) const { return panel && panel->activeInHierarchy(); }
    float y() const { return player().transform().position().y; }

    // A run with no input that crashes into a wall over the left and middle lanes at `wallZ`.
    void startAndCrash(int coins, float wallZ) {
        open("gamePlay");
        dl::Prefs::setInt(PrefsKeys::kTotalCoins, coins);
        tapStart();
        placeObstacleGroup("WallLeft", wallZ);
        for (int i = 0; i < 60 * 30 && alive(); ++i) runFrames(1);
        ASSERT_FALSE(alive()) << "no crash within 30 s";
        ASSERT_TRUE(IngameUiControlQLMTOne::isGameEnd) << "no continue offer";
    }

    // A box of the given tag and trigger kind over lane `lane`, from `from` to `to` along z.
    void placeBox(const char* tag, int lane, float from, float to, bool trigger) {
        dl::SceneObject& box = dl::SceneObject::create(tag);
        box.setTag(tag);
        box.transform().setPosition({dl::kLaneX[static_cast<std::size_t>(lane)], 0.f, from});
        auto& collider = box.addComponent<dl::BoxCollider>(dl::Vec3{1.f, 2.f, to - from},
                                                           dl::Vec3{0.f, 1.f, (to - from) / 2.f});
        collider.setTrigger(trigger);
    }
    float z() const { return player().transform().position().z; }
    void pay(double after) {
        runSeconds(after);
        ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
        runSeconds(1.2);  // the runner comes back a second after the payment
        ASSERT_TRUE(alive());
    }

    // Runs on and returns the lowest height the runner reached while it was alive.
    float lowestWhileAlive(double seconds) {
        float lowest = std::numeric_limits<float>::infinity();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            runFrames(1);
            if (alive()) lowest = std::min(lowest, y());
        }
        return lowest;
    }
};

}  // namespace

// The opening stretch of track is due to go 10 s into the run, while a runner that crashed on
// the first obstacles still lies on it. Paid early or late in the offer, the revived runner
// runs on the track and the run ends again on the end screen.
TEST_F(PaidContinue, TheRevivedRunnerStandsOnTheTrackWheneverTheOfferIsPaid) {
    for (double payAfter = 0.0; payAfter < kOffer; payAfter += 0.25) {
        SCOPED_TRACE("paid " + std::to_string(payAfter) + " s into the offer");
        startAndCrash(500, 75.f);  // one continue; the next offer cannot be paid
        runSeconds(payAfter);
        ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
        EXPECT_GT(lowestWhileAlive(15.0), -1.f) << "the runner fell through the world";
        EXPECT_TRUE(shown(hud().GameEndMenuParent)) << "the run did not end";
    }
}

// Should the ground ever go from under a running runner, the fall ends the run like a crash,
// and a continue puts the runner back on the road ahead instead of into the void again.
TEST_F(PaidContinue, ARunnerThatFallsThroughTheTrackEndsTheRunAndContinuesOnTheRoad) {
    open("gamePlay");
    dl::Prefs::setInt(PrefsKeys::kTotalCoins, 500);
    tapStart();
    runSeconds(3.0);  // past z = 55, so the first streamed segment (from z = 95) exists
    ASSERT_TRUE(alive());
    ASSERT_LT(player().transform().position().z, 90.f);
    dl::SceneObject::destroy(GameControllerQLMTONE::Static->StartingWorldGroup.get());
    runSeconds(1.5);
    EXPECT_FALSE(alive()) << "still running at y " << y();
    ASSERT_TRUE(IngameUiControlQLMTOne::isGameEnd) << "no continue offer";
    const float distance = hud().inGameDistance;
    runSeconds(1.0);
    EXPECT_EQ(hud().inGameDistance, distance);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
    runSeconds(1.5);
    EXPECT_TRUE(alive());
    EXPECT_GT(lowestWhileAlive(1.0), -0.1f);
    EXPECT_GE(player().transform().position().z, 95.f);
}

// Two lane changes into a blocked side within five seconds end the run; a continue bought
// for that starts afresh: the next blocked change is the first of two again.
TEST_F(PaidContinue, AContinueStartsAfreshOnSideHits) {
    open("gamePlay");
    dl::Prefs::setInt(PrefsKeys::kTotalCoins, 500);
    tapStart();
    runSeconds(0.5);
    placeBox("Obstacle", 0, z(), z() + 60.f, false);  // a wall along the left lane
    pressKey(static_cast<int>(dl::Key::Left));
    ASSERT_TRUE(alive());
    pressKey(static_cast<int>(dl::Key::Left));
    ASSERT_FALSE(alive());
    ASSERT_TRUE(IngameUiControlQLMTOne::isGameEnd);
    pay(0.5);
    pressKey(static_cast<int>(dl::Key::Left));
    runFrames(2);
    EXPECT_TRUE(alive()) << "one blocked lane change after the continue ended the run";
    pressKey(static_cast<int>(dl::Key::Left));
    EXPECT_FALSE(alive()) << "a second one still does";
}

// The same for barrels and pots: a touch counted before a crash does not count after it.
TEST_F(PaidContinue, AContinueStartsAfreshOnBarrelTouches) {
    open("gamePlay");  // character 0: two touches within five seconds end the run
    dl::Prefs::setInt(PrefsKeys::kTotalCoins, 500);
    tapStart();
    runSeconds(0.5);
    placeBox("Barrel", 1, z() + 5.f, z() + 5.5f, true);
    placeObstacleGroup("WallLeft", z() + 20.f);
    for (int i = 0; i < 60 * 3 && alive(); ++i) runFrames(1);
    ASSERT_FALSE(alive());
    ASSERT_EQ(runner().barrelPotTouche_Count, 1);
    pay(0.2);
    placeBox("Barrel", 1, z() + 3.f, z() + 3.5f, true);
    runSeconds(0.5);
    EXPECT_TRUE(alive()) << "one barrel after the continue ended the run";
}
