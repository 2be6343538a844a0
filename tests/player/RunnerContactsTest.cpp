/*
 * Brings a runner into contact with coins, power-ups, breakables, obstacles and trampolines and
 * checks what each contact does to him, the HUD, the pursuer and the saved counters. Most tests
 * place a tagged box and hand the contact to the runner directly, while a few let him run into it.
 * Effects that take time are then reached by advancing the engine in steps or seconds. Many
 * results live in static members or in the preferences, so they are shared by everything in a
 * test.
 */
#include "engine/physics/BoxCollider.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerCamera.h"
#include "player/PlayerEnemyController.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "tests/player/RunnerFixture.h"
#include "tests/support/CaseNames.h"
#include "track/GameControllerQLMTONE.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

using dl::Vec3;
using Enemy = PlayerEnemyController::PlayerEnemyStates;

namespace {
// Counts raises of a runner event.
struct EventCounter {
    int count = 0;
    void onRaise(const void*, const dl::EventArgs&) { ++count; }
};
}  // namespace

class RunnerContacts : public RunnerFixture {
  protected:
    // The ground comes before the runner so that he has something to settle on. Clearing the
    // triggers comes last, so that fired() reports only what the test itself sets off. The
    // animator state matters too, as an obstacle is harmless in some states.
    void SetUp() override {
        addGround();
        addRunner();
        hud = &addHud();
        enemy = &addPursuer();
        settle();
        setState("Run");
        clearTriggers();
    }

    // Puts the box 30 ahead of the runner, out of his reach for the moment, so the contact comes
    // from the test's own touchTrigger or bump call and not from running into it.
    dl::SceneObject& pickUp(const std::string& tag) {
        Vec3 at = runner->transform().position();
        return addBox(tag, at + Vec3{0.f, 1.f, 30.f}, Vec3{1.f}, true);
    }

    // Destruction may still be pending or already carried out; an empty reference and an object
    // marked for it both count as gone.
    bool gone(const dl::ObjectRef& thing) const { return !thing || thing->isDestroying(); }

    IngameUiControlQLMTOne* hud = nullptr;
    PlayerEnemyController* enemy = nullptr;
};

struct TagCase {
    const char* tag;
    int coins;
    bool magnet, multiplier, shoes, jetPack, barrel, pot;
};

class OrderedTags : public RunnerContacts, public ::testing::WithParamInterface<TagCase> {};

// Tags are compared by the text they contain, and the first match in a fixed order wins.
// "CoinMagnet" therefore counts as a coin and starts no magnet, "MagnetMultiplier" starts only the
// magnet, and "BarrelPots" breaks a barrel but no pot.
TEST_P(OrderedTags, FirstMatchingTextDecides) {
    const TagCase& c = GetParam();
    touchTrigger(pickUp(c.tag));
    EXPECT_EQ(runner->Coin, c.coins);
    EXPECT_EQ(runner->isMagnetIndicator, c.magnet);
    EXPECT_EQ(runner->isMultiplierIndicator, c.multiplier);
    EXPECT_EQ(runner->isJumpModeIndicator, c.shoes);
    EXPECT_EQ(runner->isFlyModeIndicator, c.jetPack);
    EXPECT_EQ(PlayerController_QLMTone::isBarrelBroken, c.barrel);
    EXPECT_EQ(PlayerController_QLMTone::isPotBroken, c.pot);
    // Barrels and pots share one touch counter.
    EXPECT_EQ(runner->barrelPotTouche_Count, (c.barrel || c.pot) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderedTags,
    ::testing::Values(TagCase{"CoinMagnet", 1, false, false, false, false, false, false},
                      TagCase{"MagnetMultiplier", 0, true, false, false, false, false, false},
                      TagCase{"Multiplier", 0, false, true, false, false, false, false},
                      TagCase{"DoubleJumpMode", 0, false, false, false, false, false, false},
                      TagCase{"JumpMode", 0, false, false, true, false, false, false},
                      TagCase{"FlyModeBarrel", 0, false, false, false, true, false, false},
                      TagCase{"BarrelPots", 0, false, false, false, false, true, false},
                      TagCase{"Pots", 0, false, false, false, false, false, true},
                      TagCase{"Obstacle", 0, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(RunnerContacts, ThreeCoinsCountThreeWithOneCoinSound) {
    for (int i = 0; i < 3; ++i) touchTrigger(pickUp("Coin"));
    EXPECT_EQ(runner->Coin, 3);
    EXPECT_EQ(hud->inGameCoinCount, 3);
    // Mission counters run downwards from the stored value; starting at the default of 0, three
    // coins leave -3.
    EXPECT_EQ(dl::Prefs::getInt("MissionCoinsCount", 0), -3);
    EXPECT_EQ(played("coin"), 1);  // the running coin sound covers quick pick-ups
}

struct CoinFlightCase {
    bool flying, toTarget;
};

class CoinFlight : public RunnerContacts, public ::testing::WithParamInterface<CoinFlightCase> {};

TEST_P(CoinFlight, PickedCoinFliesToTheRunnerOrStraightToTheCounter) {
    // Set before the touch, because the flag decides whether the coin also heads for the counter
    // at once.
    runner->isFlyModeIndicator = GetParam().flying;
    dl::SceneObject& coin = pickUp("Coin");
    coinControl& flight = coin.addComponent<coinControl>();
    engine.frame(0.f);
    touchTrigger(coin);
    EXPECT_TRUE(flight.moveToPlayer);
    EXPECT_EQ(flight.moveToCoinTarget, GetParam().toTarget);
    EXPECT_FALSE(coin.isDestroying());  // the coin removes itself later
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoinFlight, ::testing::Values(CoinFlightCase{false, false}, CoinFlightCase{true, true}),
    [](const auto& info) { return std::string(info.param.flying ? "InFlight" : "OnFoot"); });

TEST_F(RunnerContacts, MagnetWidensCoinsAndItsEndRestoresThem) {
    // This coin lies away from the runner and is never touched, which shows that the magnet
    // reaches coins other than the one at hand.
    dl::SceneObject& coin = addBox("Coin", {5.f, 1.f, 60.f}, Vec3{1.f}, true);
    coinControl& flight = coin.addComponent<coinControl>();
    engine.frame(0.f);
    dl::SceneObject& magnet = pickUp("Magnet");
    touchTrigger(magnet);
    EXPECT_TRUE(coinControl::isONMagetPower);
    EXPECT_EQ(flight.box->size(), Vec3(7.f));
    EXPECT_TRUE(magnet.isDestroying());
    EXPECT_TRUE(hud->magnetIndicator->activeSelf());
    EXPECT_EQ(hud->powerUpIndicatorText->text(), "Magnet Power");
    EXPECT_EQ(played("PickUp"), 1);
    EXPECT_EQ(dl::Prefs::getInt("MissionMagnetPowerCount", 0), -1);
    runner->switchOffMagnet();
    EXPECT_FALSE(coinControl::isONMagetPower);
    EXPECT_FALSE(runner->isMagnetIndicator);
    EXPECT_FALSE(hud->magnetIndicator->activeSelf());
    // The end of the magnet brings back the size that the coin itself remembered, not a fixed one.
    EXPECT_EQ(flight.box->size(), flight.originalScale);
}

TEST_F(RunnerContacts, EventsAreRaisedOnlyWhenSomeoneListens) {
    EventCounter flightEnds;
    touchTrigger(pickUp("FlyMode"));
    runner->JetPackPowerReset();  // nobody listening: nothing to raise, nothing breaks
    PlayerController_QLMTone::DestroyUpCoins.add(&flightEnds, &EventCounter::onRaise);
    touchTrigger(pickUp("FlyMode"));
    runner->JetPackPowerReset();
    // One, not two: the flight end that had no listener is not made up for later.
    EXPECT_EQ(flightEnds.count, 1);
    // The event is static and the counter is local, so a listener left in place would point at a
    // dead object once the test returns.
    PlayerController_QLMTone::DestroyUpCoins.remove(&flightEnds, &EventCounter::onRaise);
}

TEST_F(RunnerContacts, MultiplierDoublesAndReturnsToTheSavedBase) {
    dl::Prefs::setInt("MultiplierCount_Ingame", 2);
    hud->multiplierValue = 2;
    touchTrigger(pickUp("Multiplier"));
    EXPECT_EQ(hud->multiplierValue, 4);
    EXPECT_EQ(hud->powerUpIndicatorText->text(), " Score Multiplier");
    touchTrigger(pickUp("Multiplier"));
    EXPECT_EQ(hud->multiplierValue, 8);
    EXPECT_TRUE(dl::Log::contains("Get Starr"));
    runner->switchOffMultiplier();
    // Two pick-ups took the value from 2 to 4 to 8. The end goes straight back to the saved 2
    // instead of halving to 4.
    EXPECT_EQ(hud->multiplierValue, 2);
    EXPECT_FALSE(runner->isMultiplierIndicator);
    EXPECT_TRUE(dl::Log::contains("Star Off"));
}

TEST_F(RunnerContacts, JumpShoesMakePowerJumpsAndHideThePursuer) {
    touchTrigger(pickUp("JumpMode"));
    EXPECT_TRUE(PlayerController_QLMTone::powerJump);
    EXPECT_EQ(enemy->enemy->localPosition().z, -70.f);
    EXPECT_EQ(hud->powerUpIndicatorText->text(), "Jump Shoe");
    runner->PowerJumpReset();
    EXPECT_FALSE(PlayerController_QLMTone::powerJump);
    EXPECT_FALSE(runner->isJumpModeIndicator);
    EXPECT_FALSE(hud->playerInJumpIndicator->activeSelf());
}

// One character and the pauses between touches. There is one touch more than there are gaps, so
// {1, 1, 1} means four touches.
struct TouchCase {
    const char* what;
    int character;
    std::vector<float> gaps;  // seconds before each touch after the first
    bool ended;
};

// Builds on the bare fixture because the character has to be chosen before the runner is made, and
// RunnerContacts would already have made him in SetUp.
class BreakableTouches : public RunnerFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BreakableTouches, RunEndsWhenHitCountTouchesFallWithinTheResets) {
    const TouchCase& c = GetParam();
    Playerselection_QLmtone::PlayerIndex = c.character;
    addGround();
    addRunner();
    addHud();
    PlayerEnemyController& chaser = addPursuer();
    settle();
    touchTrigger(addBox("Barrel", {0.f, 1.f, 50.f}, Vec3{1.f}, true));
    for (float gap : c.gaps) {
        seconds(gap);
        touchTrigger(addBox("Pots", {0.f, 1.f, 50.f}, Vec3{1.f}, true));
    }
    // Read before any further step, because the state moves on from PlayerDead to empty when the
    // runner is stepped.
    bool dead = runner->CurrentState == PlayerStates::PlayerDead;
    EXPECT_EQ(dead, c.ended);
    EXPECT_EQ(IngameUiControlQLMTOne::isGameEnd, c.ended);
    EXPECT_EQ(chaser.currentEnemyState, c.ended ? Enemy::attack : Enemy::chasing);
    EXPECT_EQ(fired("CrashBack"), c.ended);
    EXPECT_TRUE(dl::Log::contains("Barrel Count  0"));
}

// Character 0 falls at the second touch and character 1 at the fourth. A touch is forgotten 5 s
// later, so gaps of 4.9 s and 5.1 s lie on either side of the limit. In FourOfFourSpreadOut the
// touches come at 0, 3, 6 and 9 s; the reset at 5 s wipes out the first two, so four are never
// counted together.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakableTouches,
    ::testing::Values(TouchCase{"TwoWithinASecond", 0, {1.f}, true},
                      TouchCase{"TwoJustWithinTheReset", 0, {4.9f}, true},
                      TouchCase{"TwoAcrossTheReset", 0, {5.1f}, false},
                      TouchCase{"ThreeOfFour", 1, {1.f, 1.f}, false},
                      TouchCase{"FourOfFour", 1, {1.f, 1.f, 1.f}, true},
                      // the first touch's reset still fires at 5 s
                      TouchCase{"FourOfFourSpreadOut", 1, {3.f, 3.f, 3.f}, false},
                      TouchCase{"FiveOfTwelve", 5, {1.f, 1.f, 1.f, 1.f}, false}),
    dl::test::byWhat);

TEST_F(RunnerContacts, TouchAfterTheFatalOneCountsOnWithoutEndingAgain) {
    for (int i = 0; i < 2; ++i) touchTrigger(pickUp("Barrel"));
    // Lets the death pass from PlayerDead to empty, so the third touch meets a runner who is
    // already down.
    steps();
    ASSERT_EQ(runner->CurrentState, PlayerStates::empty);
    touchTrigger(pickUp("Barrel"));
    EXPECT_EQ(runner->barrelPotTouche_Count, 3);
    EXPECT_EQ(runner->CurrentState, PlayerStates::empty);
    // Just past the 5 s reset, which clears the count and sends the pursuer back to Idle.
    seconds(5.1f);
    EXPECT_EQ(runner->barrelPotTouche_Count, 0);
    EXPECT_EQ(enemy->currentEnemyState, Enemy::Idle);
}

TEST_F(RunnerContacts, BarrelsBreakEvenInFlight) {
    // The state is set by hand, without a jet pack pick-up, so the barrel meets nothing of a
    // flight but the state.
    runner->CurrentState = PlayerStates::fly;
    dl::SceneObject& barrel = pickUp("Barrel");
    touchTrigger(barrel);
    EXPECT_EQ(runner->barrelPotTouche_Count, 1);
    EXPECT_TRUE(barrel.isDestroying());
    EXPECT_EQ(played("Pot"), 1);
    EXPECT_EQ(dl::Prefs::getInt("MissionDestroyBarrelCount", 0), -1);
}

TEST_F(RunnerContacts, OneTouchInThreeStaggersRight) {
    dl::SceneObject& barrel = pickUp("Barrel");
    int right = 0, left = 0;
    for (int i = 0; i < 600; ++i) {
        // Without this a trigger from an earlier round would still read as fired and be counted
        // again.
        clearTriggers();
        touchTrigger(barrel);
        right += fired("HitRight");
        left += fired("HitLeft");
    }
    EXPECT_EQ(right + left, 600);
    // The side is drawn at random, so the share is only approximate: between 170 and 230 staggers
    // to the right out of 600 pass.
    EXPECT_NEAR(right / 600.0, 1.0 / 3.0, 0.05);
}

struct CrashCase {
    const char* what;
    float height, landsAt;
};

class CrashHeight : public RunnerContacts, public ::testing::WithParamInterface<CrashCase> {};

// The height at the moment of the crash picks the landing height: from 2.5 the runner is put at
// 1.28, and from 7 he comes down to 4.4. Only y is changed beforehand, so the obstacle keeps its
// usual distance.
TEST_P(CrashHeight, CrashLandsOnOneOfThreeHeights) {
    Vec3 at = runner->transform().position();
    runner->transform().setPosition({at.x, GetParam().height, at.z});
    bump(pickUp("Obstacle"));
    EXPECT_FLOAT_EQ(runner->transform().position().y, GetParam().landsAt);
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerDead);
    EXPECT_TRUE(fired("CrashBack"));
    EXPECT_TRUE(IngameUiControlQLMTOne::isGameEnd);
    EXPECT_EQ(enemy->currentEnemyState, Enemy::attack);
    EXPECT_TRUE(dl::Log::contains("Hit Faillll"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashHeight,
                         ::testing::Values(CrashCase{"Low", 2.5f, 1.28f},
                                           CrashCase{"Middle", 4.f, 4.f},
                                           CrashCase{"High", 7.f, 4.4f}),
                         dl::test::byWhat);

// A tag, an animator state and a runner state that together must leave the runner as he was.
struct HarmlessCase {
    const char* what;
    const char* tag;
    const char* animatorState;
    PlayerStates state;
};

class HarmlessBump : public RunnerContacts, public ::testing::WithParamInterface<HarmlessCase> {};

// SetUp leaves the animator in "Run", so the state of the case has to be set before the bump.
TEST_P(HarmlessBump, DoesNotCrash) {
    setState(GetParam().animatorState);
    runner->CurrentState = GetParam().state;
    bump(pickUp(GetParam().tag));
    EXPECT_EQ(runner->CurrentState, GetParam().state);
    EXPECT_FALSE(fired("CrashBack"));
}

// Each row lifts one condition of a crash: a double jump clears the obstacle, and a runner already
// down cannot crash again. "UndefinedObstacle" contains the word but does not count, so bumps are
// not matched by contained text as triggers are.
INSTANTIATE_TEST_SUITE_P(
    Cases, HarmlessBump,
    ::testing::Values(
        HarmlessCase{"ObstacleInADoubleJump", "Obstacle", "Double_Jump", PlayerStates::PlayerAlive},
        HarmlessCase{"ObstacleOnceDown", "Obstacle", "Run", PlayerStates::empty},
        HarmlessCase{"UndefinedObstacle", "UndefinedObstacle", "Run", PlayerStates::PlayerAlive},
        HarmlessCase{"Wall", "Wall", "Run", PlayerStates::PlayerAlive}),
    dl::test::byWhat);

TEST_F(RunnerContacts, RunningIntoAnObstacleCrashes) {
    Vec3 at = runner->transform().position();
    // A solid box in the runner's way: here the crash has to come out of the movement itself, with
    // no contact handed over by the test.
    addBox("Obstacle", at + Vec3{0.f, 1.f, 3.f}, {3.f, 2.f, 1.f});
    seconds(1.f);
    // Steps have passed since the crash, so the state has already moved on from PlayerDead to
    // empty.
    EXPECT_EQ(runner->CurrentState, PlayerStates::empty);
    EXPECT_TRUE(fired("CrashBack"));
    EXPECT_LT(runner->transform().position().z, at.z + 3.f);
}

TEST_F(RunnerContacts, RunningThroughCoinsAndABarrelPicksAndBreaks) {
    Vec3 at = runner->transform().position();
    for (float z : {4.f, 6.f, 8.f}) addBox("Coin", at + Vec3{0.f, 1.f, z}, Vec3{1.f}, true);
    // Held through a reference that notices destruction, because the barrel is removed while the
    // second runs and a plain C++ reference would dangle.
    dl::ObjectRef barrel = &addBox("Barrel", at + Vec3{0.f, 1.f, 12.f}, Vec3{1.f}, true);
    seconds(1.f);
    EXPECT_EQ(runner->Coin, 3);
    EXPECT_EQ(runner->barrelPotTouche_Count, 1);
    EXPECT_TRUE(gone(barrel));
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
}

TEST_F(RunnerContacts, TrampolineIgnoresRetouchesWithinATenthOfASecond) {
    seconds(0.2f);  // the level's first tenth of a second counts as just after a launch
    dl::SceneObject& first = pickUp("DoubleJump");
    bump(first);
    EXPECT_FALSE(first.getComponent<dl::Collider>()->enabled());
    EXPECT_TRUE(PlayerController_QLMTone::doubleJump);
    EXPECT_EQ(played("jumpTrigger"), 1);
    steps(3);  // 0.06 s
    dl::SceneObject& second = pickUp("DoubleJump");
    bump(second);
    // An ignored touch leaves the collider on, so the same trampoline can still launch him later,
    // as it does below.
    EXPECT_TRUE(second.getComponent<dl::Collider>()->enabled());
    EXPECT_EQ(played("jumpTrigger"), 1);
    steps(3);  // 0.12 s after the launch
    // 0.12 s is past the tenth of a second, so this touch launches again and switches the collider
    // off.
    bump(second);
    EXPECT_FALSE(second.getComponent<dl::Collider>()->enabled());
    EXPECT_EQ(played("jumpTrigger"), 2);
}

TEST_F(RunnerContacts, JetPackClearsTheTrackAfterASecond) {
    GameControllerQLMTONE& run = addRunController();
    PlayerCamera& cam = dl::SceneObject::create("Camera").addComponent<PlayerCamera>();
    dl::ObjectRef standing = &addBox("Destroy", {0.f, 1.f, 40.f});
    dl::ObjectRef alsoStanding = &addBox("Destroy", {2.f, 1.f, 45.f});
    touchTrigger(pickUp("FlyMode"));
    // Created after the pick-up and therefore spared: what is to be cleared is settled at the
    // pick-up, although the removal itself waits a second.
    dl::ObjectRef later = &addBox("Destroy", {0.f, 1.f, 90.f});
    EXPECT_EQ(runner->CurrentState, PlayerStates::fly);
    EXPECT_TRUE(run.stopObsticalIns);
    EXPECT_FLOAT_EQ(sound->jetPackSound->volume(), 0.5f);
    EXPECT_EQ(hud->powerUpIndicatorText->text(), " JetPack Power");
    EXPECT_TRUE(dl::Log::contains("Is Flyyy"));
    seconds(0.9f);
    EXPECT_FALSE(gone(standing));
    EXPECT_TRUE(run.stopObsticalIns);  // flying steps do not release the spawner
    // 1.1 s after the pick-up, just past the one-second delay; the check at 0.9 s showed that
    // nothing went early.
    seconds(0.2f);
    EXPECT_TRUE(gone(standing));
    EXPECT_TRUE(gone(alsoStanding));
    EXPECT_FALSE(gone(later));
    EXPECT_EQ(cam.currentCam, PlayerCamera::Cam::flyModeCam);
}

TEST_F(RunnerContacts, FlightEndLandsWithTheSpeedFromBefore) {
    PlayerCamera& cam = dl::SceneObject::create("Camera").addComponent<PlayerCamera>();
    // With these values the step below brings the runner to 14. That is the speed the flight,
    // which goes at 18, has to give back.
    runner->TopSpeed = 14.f;
    runner->increaseSpeedTime = 1.f;
    steps();
    touchTrigger(pickUp("FlyMode"));
    seconds(1.f);
    EXPECT_FLOAT_EQ(runner->speed, 18.f);
    runner->JetPackPowerReset();
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FLOAT_EQ(runner->speed, 14.f);
    EXPECT_EQ(cam.currentCam, PlayerCamera::Cam::NormalCam);
    EXPECT_FLOAT_EQ(sound->jetPackSound->volume(), 0.f);
    EXPECT_TRUE(fired("JetPackLand"));
    EXPECT_TRUE(dl::Log::contains("Is Flyyy End"));
    // Taken right after the flight ends, while he is still up there: he is let go in the air, not
    // put on the ground.
    float height = runner->transform().position().y;
    seconds(0.5f);
    EXPECT_LT(runner->transform().position().y, height);  // falls from the flight height
}

TEST_F(RunnerContacts, ALaterFlightStartsAtTheHeightTheLastOneReached) {
    touchTrigger(pickUp("FlyMode"));
    seconds(3.f);
    // The flight height is kept when a flight ends, and the next flight begins from it.
    float reached = runner->flyHeight;
    runner->JetPackPowerReset();
    settle();
    touchTrigger(pickUp("FlyMode"));
    // Two steps are far too short for a climb, so being up there already means he was placed at
    // that height.
    steps(2);
    EXPECT_GT(runner->transform().position().y, reached - 0.5f);  // placed there at once
}

TEST_F(RunnerContacts, FlightEndDoesNotReviveARunnerThatDiedInFlight) {
    touchTrigger(pickUp("FlyMode"));
    steps();
    bump(pickUp("Obstacle"));
    steps();
    runner->JetPackPowerReset();
    // A normal flight end sets PlayerAlive. It must not do so here, or a dead runner would go on
    // running.
    EXPECT_EQ(runner->CurrentState, PlayerStates::empty);
}

TEST_F(RunnerContacts, PowerUpEndsRefillTheirBars) {
    auto& bars = *hud->progressBarScript;
    std::vector<dl::Image*> images;
    // The loop goes over addresses, so each assignment fills the HUD's own reference and not a
    // copy of it.
    for (dl::Ref<dl::Image>* bar : {&bars.magnetProgressBar, &bars.multiplierProgressBar,
                                    &bars.flyModeProgressBar, &bars.jumpModeProgressbar}) {
        dl::Image& image = dl::SceneObject::create("Bar").addComponent<dl::Image>();
        // Emptied first, so that a full bar afterwards can only come from the end of the power-up.
        image.setFillAmount(0.f);
        *bar = &image;
        images.push_back(&image);
    }
    // No power-up was started; the ends refill the bars even so.
    runner->switchOffMagnet();
    runner->switchOffMultiplier();
    runner->JetPackPowerReset();
    runner->PowerJumpReset();
    for (dl::Image* image : images) EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
}

TEST_F(RunnerContacts, ContinueRespawnsASecondLaterFromSpeedTen) {
    GameControllerQLMTONE& run = addRunController();
    curverSetter& bend = *run.object().getComponent<curverSetter>();
    dl::Prefs::setInt("TotalCoins", 1200);
    runner->TopSpeed = 20.f;
    runner->increaseSpeedTime = 0.2f;
    seconds(1.f);
    bump(pickUp("Obstacle"));
    // The bend and the music are switched off by hand, so finding them on later proves that the
    // respawn turns them back on.
    bend.setEnabled(false);
    sound->bgSound->setEnabled(false);
    dl::ObjectRef prop = &addBox("Destroy", {0.f, 1.f, 80.f});
    runner->RespwanPlayer();
    EXPECT_EQ(dl::Prefs::getInt("TotalCoins", 0), 700);  // the first offer costs 500
    EXPECT_EQ(runner->destroy_Obsticals_Respwan.size(), 1u);
    // The track is cleared at the call itself, while the runner has to wait for his second.
    EXPECT_TRUE(gone(prop));
    seconds(0.9f);
    EXPECT_EQ(runner->CurrentState, PlayerStates::empty);
    // Stops at the first step that finds him alive, so the speed is read before the ramp has
    // raised it noticeably. The limit of ten keeps a respawn that never comes from looping
    // forever.
    for (int i = 0; i < 10 && runner->CurrentState != PlayerStates::PlayerAlive; ++i) steps();
    ASSERT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FLOAT_EQ(runner->speed, 10.f);  // the ramp starts again from 10
    EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd);
    EXPECT_TRUE(bend.enabled());
    EXPECT_TRUE(sound->bgSound->enabled());
    EXPECT_TRUE(run.isInvoking("GenerateObstacles"));
    EXPECT_FLOAT_EQ(enemy->CamZPosition, -8.f);
    EXPECT_TRUE(fired("Run"));
}

TEST_F(RunnerContacts, GameEndSwapsTheHudForTheEndScreen) {
    // Both are set to the opposite of what is expected, so the swap can only come from GameEnd.
    hud->HUD->setActive(true);
    hud->GameEndMenuParent->setActive(false);
    runner->GameEnd();
    EXPECT_FALSE(hud->HUD->activeSelf());
    EXPECT_TRUE(hud->GameEndMenuParent->activeSelf());
}

// Uses the bare fixture to avoid the HUD and the pursuer that RunnerContacts adds; each contact
// and each power-up end must cope without them.
TEST_F(RunnerFixture, ContactsWithoutOtherManagersDoNotFail) {
    addGround();
    addRunner();
    for (const char* tag :
         {"Coin", "Magnet", "Multiplier", "JumpMode", "FlyMode", "Barrel", "Pots"})
        touchTrigger(addBox(tag, {0.f, 1.f, 20.f}, Vec3{1.f}, true));
    bump(addBox("Obstacle", {0.f, 1.f, 20.f}));
    runner->RespwanPlayer();
    // Outlasts the one-second wait for the respawn, so the final check also shows that he comes
    // back to life without the other managers.
    seconds(1.1f);
    runner->switchOffMagnet();
    runner->switchOffMultiplier();
    runner->JetPackPowerReset();
    runner->PowerJumpReset();
    runner->GameEnd();
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
}
