/*
 * Checks the runner's speed, jumps, lane changes, capsule shape, ground probe, flight and
 * character choice. Most tests start from a runner that has landed and is in the Run state, change
 * a public field or the static jump flags, advance a few fixed steps and compare the result with a
 * worked number. Requests travel through the input component's isJump flag, and the runner takes
 * them up in a later step, so the number and order of steps matter. Tests that depend on what
 * happens while the runner starts use the bare fixture and build the scene themselves.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerCamera.h"
#include "tests/player/RunnerFixture.h"
#include "tests/support/CaseNames.h"
#include "track/GameControllerQLMTONE.h"

using dl::Vec3;
using Lane = PlayerController_QLMTone::PlayerLane;

namespace {
// A key that was never written reads as 0. Since the fixture deletes all prefs first, -1 means the
// event was counted down once and 0 means it was not counted.
int missionCount(std::string_view key) {
    return dl::Prefs::getInt(key, 0);
}
}  // namespace

class RunnerMovement : public RunnerFixture {
  protected:
    // The order matters: the ground must exist before the runner can settle, and the triggers are
    // cleared last so that nothing fired while landing is mistaken for a result.
    void SetUp() override {
        addGround();
        addRunner();
        settle();
        setState("Run");
        clearTriggers();
    }
};

// The factor is the share of the remaining gap to topSpeed that one step closes.
struct RampCase {
    const char* what;
    float topSpeed, factor;
    int stepCount;
    float expected;
};

class SpeedRamp : public RunnerMovement, public ::testing::WithParamInterface<RampCase> {};

// From 10 towards 20 with factor 0.1 the first step adds 1, giving 11, and the second adds 0.1 x
// 9, giving 11.9. The same rule slows the runner when the top is lower: 10 + 0.5 x (5 - 10) = 7.5.
TEST_P(SpeedRamp, ApproachesTopSpeedByAFixedFractionPerStep) {
    const RampCase& c = GetParam();
    runner->speed = 10.f;
    runner->TopSpeed = c.topSpeed;
    runner->increaseSpeedTime = c.factor;
    steps(c.stepCount);
    EXPECT_NEAR(runner->speed, c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(runner->presentSpeed, runner->speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedRamp,
                         ::testing::Values(RampCase{"OneStep", 20.f, 0.1f, 1, 11.f},
                                           RampCase{"TwoSteps", 20.f, 0.1f, 2, 11.9f},
                                           RampCase{"DownToALowerTop", 5.f, 0.5f, 1, 7.5f},
                                           RampCase{"NoRamp", 20.f, 0.f, 10, 10.f}),
                         dl::test::byWhat);

TEST_F(RunnerMovement, RunsForwardAtTenTimesTheStepTimesSpeedSquared) {
    float z = runner->transform().position().z;
    steps(10);
    // 10 x 0.02 x 10 x 10 = 20 units per second, 0.4 per step.
    EXPECT_NEAR(runner->transform().position().z - z, 4.f, 0.05f);
    // The tolerance is wider than one step of 0.4, so it does not matter whether the static
    // position is taken before or after the step's move.
    EXPECT_NEAR(PlayerController_QLMTone::thisPosition.z, runner->transform().position().z, 0.5f);
}

TEST_F(RunnerMovement, OrdinaryJumpLaunchesWithTheRunningSpeed) {
    controls->isJump = true;
    steps();
    EXPECT_FLOAT_EQ(runner->jumpSpeed, 10.f);
    // One step of gravity is 20 x 0.02 = 0.4, which leaves 9.6 of the launch speed of 10.
    EXPECT_NEAR(runner->moveDirection.y, 10.f - 20.f * kStep, 1e-4f);  // gravity already applied
    EXPECT_TRUE(fired("Jump"));
    EXPECT_EQ(played("Jump"), 1);
    EXPECT_EQ(missionCount("MissionJumpCount"), -1);
    EXPECT_FALSE(controls->isJump);
    steps(10);
    EXPECT_GT(runner->transform().position().y, 1.f);
}

// The flags are static and so outlive the runner that set them. The second addRunner points the
// fixture at the new runner, while the first one stays in the scene.
TEST_F(RunnerMovement, ANewRunnerDoesNotInheritTheLastRunsJumpFlags) {
    // Jump shoes or a trampoline still pending when the last run was left.
    PlayerController_QLMTone::powerJump = true;
    PlayerController_QLMTone::doubleJump = true;
    addRunner({10.f, 0.f, 0.f});
    steps();
    EXPECT_FALSE(PlayerController_QLMTone::powerJump);
    EXPECT_FALSE(PlayerController_QLMTone::doubleJump);
}

// A request is kept rather than dropped while the animator is in another state: isJump stays true
// through three steps in Roll and is used up by the first step in Run.
TEST_F(RunnerMovement, JumpAskedOutsideTheRunStateWaitsForIt) {
    setState("Roll");
    controls->isJump = true;
    steps(3);
    EXPECT_TRUE(controls->isJump);
    EXPECT_FALSE(fired("Jump"));
    setState("Run");
    steps();
    EXPECT_FALSE(controls->isJump);
    EXPECT_TRUE(fired("Jump"));
}

TEST_F(RunnerMovement, JumpAskedInTheAirFiresOnLanding) {
    runner->transform().setPosition({0.f, 3.f, runner->transform().position().z});
    // This step lets the runner leave the ground before the request is made; otherwise it could
    // still count as standing from before it was lifted.
    steps();
    controls->isJump = true;
    int airborne = 0;
    // The limit of 100 only stops an endless loop. The checks below need more than 5 steps, to
    // show that the jump waited, and fewer than 100, to show that the trigger ended the loop.
    while (!fired("Jump") && airborne < 100) {
        EXPECT_TRUE(controls->isJump);
        steps();
        ++airborne;
    }
    EXPECT_GT(airborne, 5);
    EXPECT_LT(airborne, 100);
    EXPECT_FLOAT_EQ(runner->jumpSpeed, 10.f);
}

// Letting go of the key withdraws a request that has not been served, unlike the test above, where
// the flag is set directly and nothing takes it back.
TEST_F(RunnerMovement, SpaceReleasedBeforeLandingIsLost) {
    runner->transform().setPosition({0.f, 3.f, runner->transform().position().z});
    steps();
    input->push(dl::InputEvent::keyDown(dl::Key::Space));
    steps();
    EXPECT_TRUE(controls->isJump);
    input->push(dl::InputEvent::keyUp(dl::Key::Space));
    steps();
    EXPECT_FALSE(controls->isJump);
    // 60 steps are 1.2 s, while a fall from 3 units under gravity 20 takes about 0.55 s, so the
    // runner has landed well before the checks.
    steps(60);
    EXPECT_FALSE(fired("Jump"));
    EXPECT_NEAR(runner->transform().position().y, 0.f, 0.05f);  // landed without jumping
}

struct LaunchCase {
    float speed, expected;
};

class LaunchSpeed : public RunnerMovement, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchSpeed, TrampolineAndPowerJumpUseClampedSpeedAndAHalf) {
    // With speed equal to TopSpeed the gap is zero and the ramp adds nothing, so the launch is
    // worked out from exactly the speed given.
    runner->speed = runner->TopSpeed = GetParam().speed;
    PlayerController_QLMTone::doubleJump = true;
    setState("Air");  // a trampoline launch does not wait for the Run state
    steps();
    EXPECT_FLOAT_EQ(runner->jumpSpeed, GetParam().expected);
    EXPECT_FALSE(PlayerController_QLMTone::doubleJump);
    EXPECT_TRUE(fired("JumpPower"));

    // The second half needs the runner back on the ground, because a requested jump is served only
    // there.
    settle();
    PlayerController_QLMTone::powerJump = true;
    runner->speed = runner->TopSpeed = GetParam().speed;
    setState("Run");
    // JumpPower is still set from the trampoline launch; without this reset the second check would
    // pass on the old trigger.
    clearTriggers();
    controls->isJump = true;
    steps();
    EXPECT_FLOAT_EQ(runner->jumpSpeed, GetParam().expected);
    EXPECT_TRUE(fired("JumpPower"));
    EXPECT_FALSE(fired("Jump"));
    // The list of effects is not emptied between the halves, so this covers both launches.
    EXPECT_EQ(played("Jump"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchSpeed,
                         ::testing::Values(LaunchCase{10.f, 16.f}, LaunchCase{12.f, 18.f},
                                           LaunchCase{5.f, 15.f}),
                         [](const auto& info) {
                             return "AtSpeed" + std::to_string(static_cast<int>(info.param.speed));
                         });

// The launch itself is the same as from another state, 16 at the starting speed of 10; only the
// trigger is left out when the animator already shows the double jump.
TEST_F(RunnerMovement, TrampolineLaunchInDoubleJumpStateFiresNoTrigger) {
    PlayerController_QLMTone::doubleJump = true;
    setState("Double_Jump");
    steps();
    EXPECT_FLOAT_EQ(runner->jumpSpeed, 16.f);
    EXPECT_FALSE(fired("JumpPower"));
}

TEST_F(RunnerMovement, LaneChangeGlidesAndSnapsTheX) {
    runner->RightSideMoving();
    EXPECT_EQ(runner->currentLane, Lane::three);
    EXPECT_TRUE(fired("RightTurn"));
    EXPECT_EQ(played("swipe"), 1);
    EXPECT_EQ(missionCount("MissionswipeRightCount"), -1);
    steps();
    // Each step covers half of what is left to the lane at x 2: 0 to 1, then 1.5, then 1.75. After
    // 32 steps the rest is far below the tolerance, and x never passes 2.
    EXPECT_FLOAT_EQ(runner->lanePosition, 1.f);  // half of the way per step
    EXPECT_FLOAT_EQ(runner->transform().position().x, 1.f);
    steps();
    EXPECT_FLOAT_EQ(runner->transform().position().x, 1.5f);
    steps(30);
    EXPECT_NEAR(runner->transform().position().x, 2.f, 1e-4f);
    EXPECT_LE(runner->lanePosition, 2.f);
    EXPECT_EQ(runner->lastLane, Lane::three);
}

// The refusal comes before the sound and the mission count, so both stay at zero, yet the reset of
// the hurt count is still scheduled.
TEST_F(RunnerMovement, OuterLaneRefusesQuietlyButSchedulesTheHurtReset) {
    runner->currentLane = Lane::one;
    runner->LeftSideMoving();
    EXPECT_EQ(runner->currentLane, Lane::one);
    EXPECT_EQ(played("swipe"), 0);
    EXPECT_EQ(missionCount("MissionswipeLeftCount"), 0);
    EXPECT_TRUE(runner->isInvoking("ResetPlayerHurtCount"));
}

// Only PlayerDead blocks the change. In the empty state, which follows death, the same call moves
// the runner from lane two to lane one.
TEST_F(RunnerMovement, LaneChangeIsRefusedOnlyWhileDead) {
    runner->CurrentState = PlayerStates::PlayerDead;
    runner->LeftSideMoving();
    EXPECT_EQ(runner->currentLane, Lane::two);
    runner->CurrentState = PlayerStates::empty;
    runner->LeftSideMoving();
    EXPECT_EQ(runner->currentLane, Lane::one);
}

struct ShapeCase {
    const char* state;
    bool low;
};

class CapsuleShape : public RunnerMovement, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CapsuleShape, LowOnlyWhileTheAnimatorRollsOrSlides) {
    runner->Slide_Roll();
    EXPECT_TRUE(fired("Roll"));
    EXPECT_EQ(played("roll"), 1);
    // The controller has no transition on the runner's own Roll trigger, so the animator stays in
    // Run for these 15 steps. The capsule follows the animator's state, not the trigger, and only
    // setState below can lower it.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.f);  // the trigger alone changes nothing
    setState(GetParam().state);
    steps();
    EXPECT_FLOAT_EQ(capsule->height(), GetParam().low ? 1.f : 2.f);
    EXPECT_FLOAT_EQ(capsule->centre().y, GetParam().low ? 0.5f : 1.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsuleShape,
                         ::testing::Values(ShapeCase{"Roll", true}, ShapeCase{"Slide", true},
                                           ShapeCase{"Down", false}, ShapeCase{"Run", false}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(RunnerMovement, UprightShapeIsReappliedAtMostEveryFifthOfASecond) {
    setState("Roll");
    steps();
    setState("Run");
    // Stamping the time by hand starts the interval here. Nine steps make 0.18 s, still inside it,
    // and eleven make 0.22 s; ten would fall on the limit itself, where float rounding could
    // decide.
    runner->lastTimeColliderChange = dl::Time::timeSinceLevelLoad();
    steps(9);  // 0.18 s
    EXPECT_FLOAT_EQ(capsule->height(), 1.f);
    steps(2);  // past 0.2 s
    EXPECT_FLOAT_EQ(capsule->height(), 2.f);
    EXPECT_FLOAT_EQ(capsule->centre().y, 1.f);
}

struct ProbeCase {
    const char* what;
    float height;
    const char* state;
    bool down, run;
};

class GroundProbe : public RunnerMovement, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(GroundProbe, PlaysDownWhenHighAndRunWhenLanded) {
    const ProbeCase& c = GetParam();
    // A last play far in the past keeps the once-a-second limit on Down from hiding the result, as
    // little level time has gone by.
    runner->lastDownAnimPlayTime = -10.f;
    setState(c.state);
    Vec3 at = runner->transform().position();
    runner->transform().setPosition({at.x, c.height, at.z});
    // The probe is called directly with no step in between, so the runner is still at exactly the
    // height set above.
    runner->isPlayerOnGround();
    EXPECT_EQ(fired("Down"), c.down);
    EXPECT_EQ(fired("Run"), c.run);
}

// At height 4 Down plays from Run, but not from Double_Jump or Roll; 2 is too low for it and 6 is
// out of the probe's reach. At 0.5 Run plays only when the animator is still in Down.
INSTANTIATE_TEST_SUITE_P(Cases, GroundProbe,
                         ::testing::Values(ProbeCase{"HighRunning", 4.f, "Run", true, false},
                                           ProbeCase{"HighInADoubleJump", 4.f, "Double_Jump", false,
                                                     false},
                                           ProbeCase{"HighRolling", 4.f, "Roll", false, false},
                                           ProbeCase{"LowRunning", 2.f, "Run", false, false},
                                           ProbeCase{"BeyondTheProbe", 6.f, "Run", false, false},
                                           ProbeCase{"LandedFromDown", 0.5f, "Down", false, true},
                                           ProbeCase{"LandedRunning", 0.5f, "Run", false, false}),
                         dl::test::byWhat);

TEST_F(RunnerMovement, DownPlaysAtMostOncePerSecond) {
    runner->lastDownAnimPlayTime = -10.f;
    Vec3 at = runner->transform().position();
    runner->transform().setPosition({at.x, 4.f, at.z});
    runner->isPlayerOnGround();
    ASSERT_TRUE(fired("Down"));
    clearTriggers();
    // No time passes between the two calls, and height and state are unchanged, so only the time
    // limit can hold the second Down back.
    runner->isPlayerOnGround();
    EXPECT_FALSE(fired("Down"));
}

TEST_F(RunnerMovement, TrampolineUnderfootLaunchesAtTheNextGroundedStep) {
    Vec3 at = runner->transform().position();
    runner->transform().setPosition({at.x, 0.5f, at.z});
    // The pad is 0.2 high and centred at 0.1, so its top is at 0.2, below the runner's feet at
    // 0.5.
    dl::SceneObject& pad = addBox("DoubleJump", {at.x, 0.1f, at.z}, {2.f, 0.2f, 2.f}, true);
    setState("Air");
    runner->isPlayerOnGround();
    EXPECT_FALSE(pad.getComponent<dl::Collider>()->enabled());
    EXPECT_TRUE(PlayerController_QLMTone::doubleJump);
    EXPECT_TRUE(controls->isJump);
    EXPECT_EQ(played("jumpTrigger"), 1);
    EXPECT_FLOAT_EQ(runner->jumpSpeed, 8.f);  // nothing launched yet
    // The probe only sets the flags; the launch comes once the runner has touched down and clears
    // doubleJump, which ends the loop. The limit of 30 steps stops it if that never happens.
    for (int i = 0; i < 30 && PlayerController_QLMTone::doubleJump; ++i) steps();
    EXPECT_FLOAT_EQ(runner->jumpSpeed, 16.f);
    EXPECT_FALSE(PlayerController_QLMTone::doubleJump);
}

TEST_F(RunnerMovement, FlightRisesTowardsNineteenAndFollowsTheLane) {
    PlayerCamera& cam = dl::SceneObject::create("Camera").addComponent<PlayerCamera>();
    cam.currentCam = PlayerCamera::Cam::NormalCam;
    // A value other than the running speed of 10 shows which one flight builds on: 1.5 x 12 = 18,
    // whereas 1.5 x 10 would be 15. presentSpeed itself stays at 12.
    runner->presentSpeed = 12.f;
    runner->CurrentState = PlayerStates::fly;
    runner->RightSideMoving();
    steps();
    EXPECT_EQ(cam.currentCam, PlayerCamera::Cam::flyModeCam);
    EXPECT_FLOAT_EQ(runner->speed, 18.f);
    EXPECT_FLOAT_EQ(runner->presentSpeed, 12.f);
    // Height closes a tenth of the gap to 19 in each step, as flySpeed is 0.1, so the first step
    // gives 1.9.
    EXPECT_NEAR(runner->flyHeight, 1.9f, 1e-5f);
    Vec3 at = runner->transform().position();
    EXPECT_NEAR(at.y, 1.9f, 1e-5f);
    EXPECT_FLOAT_EQ(at.x, 1.f);
    EXPECT_NEAR(runner->transform().eulerAngles().y, 5.f, 1e-3f);  // lane x 1 times tilt 5
    EXPECT_FALSE(fired("JetPackFly"));
    steps(10);  // 19 x (1 - 0.9^11) > 10
    EXPECT_TRUE(fired("JetPackFly"));
    // After 11 steps the lane x is 2 - 2 x 0.5^11, about 1.999, and times tilt 5 that is about
    // 9.995, hence the wider tolerance.
    EXPECT_NEAR(runner->transform().eulerAngles().y, 10.f, 1e-2f);
}

struct CharacterCase {
    int index, hitCount;
};

// Built on the bare fixture, because the character must be chosen before addRunner and the SetUp
// of RunnerMovement would already have added one.
class CharacterChoice : public RunnerFixture,
                        public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterChoice, EachCharacterHasItsLookAndTouchAllowance) {
    Playerselection_QLmtone::PlayerIndex = GetParam().index;
    addRunner();
    auto i = static_cast<std::size_t>(GetParam().index);
    // The allowance grows by two per character: index 0 gets 2 and index 5 gets 2 x 6 = 12.
    EXPECT_EQ(runner->hitCount, GetParam().hitCount);
    EXPECT_EQ(runner->playerMaterial->mainTexture(), runner->playerTextures[i]);
    EXPECT_TRUE(runner->playerMesh[i]->activeSelf());
    EXPECT_EQ(runner->playerAnimator.get(), runner->playerMesh[i]->getComponent<dl::Animator>());
    EXPECT_TRUE(dl::Log::contains("Select Player 1"));
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterChoice,
                         ::testing::Values(CharacterCase{0, 2}, CharacterCase{1, 4},
                                           CharacterCase{2, 6}, CharacterCase{3, 8},
                                           CharacterCase{4, 10}, CharacterCase{5, 12}),
                         [](const auto& info) {
                             return "Character" + std::to_string(info.param.index);
                         });

// Index 9 lies outside the six characters, so the runner sets no texture, allowance or animator
// and still has to get through its steps.
TEST_F(RunnerFixture, UnknownCharacterGetsNoLook) {
    Playerselection_QLmtone::PlayerIndex = 9;
    addGround();
    addRunner();
    EXPECT_EQ(runner->hitCount, 0);
    EXPECT_FALSE(runner->playerAnimator);
    EXPECT_EQ(runner->playerMaterial->mainTexture(), nullptr);
    steps(5);  // runs without an animator
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerAlive);
}

TEST_F(RunnerFixture, PowerUpVisualsStartHidden) {
    dl::SceneObject& pack = dl::SceneObject::create("JetPackModel");
    addGround();
    // The runner is made by hand here, since addRunner runs the starting frame itself and the pack
    // must be assigned before that frame.
    dl::SceneObject& body = dl::SceneObject::create("Early");
    PlayerController_QLMTone& early = body.addComponent<PlayerController_QLMTone>();
    early.powerObj_JetPack = &pack;
    engine.frame(0.f);
    EXPECT_FALSE(pack.activeSelf());
}

TEST_F(RunnerMovement, PausedRunOnlyTracksThePosition) {
    GameControllerQLMTONE& run = addRunController();
    run.isGamePaused = true;
    controls->isJump = true;
    // These values would lift the speed from 10 to 15 in a single step, so a speed still at 10
    // after five steps proves that the ramp is held. The pending jump and the lane change serve
    // the same purpose.
    runner->TopSpeed = 20.f;
    runner->increaseSpeedTime = 0.5f;
    runner->RightSideMoving();
    Vec3 before = runner->transform().position();
    Vec3 moved = before + Vec3{0.f, 0.f, 3.f};
    runner->transform().setPosition(moved);
    steps(5);
    EXPECT_EQ(PlayerController_QLMTone::thisPosition, moved);
    EXPECT_EQ(runner->transform().position(), moved);
    EXPECT_FLOAT_EQ(runner->speed, 10.f);
    EXPECT_TRUE(controls->isJump);
    EXPECT_FLOAT_EQ(runner->lanePosition, 0.f);
}

TEST_F(RunnerMovement, GroundedRunReleasesTheObstacleSpawner) {
    GameControllerQLMTONE& run = addRunController();
    // SetUp has left the runner grounded, so one step is enough for it to clear the flag.
    run.stopObsticalIns = true;
    steps();
    EXPECT_FALSE(run.stopObsticalIns);
}

TEST_F(RunnerMovement, DeadRunnerTurnsStillAtTheNextStep) {
    runner->CurrentState = PlayerStates::PlayerDead;
    // One step turns PlayerDead into empty. The position is taken after that step, so the exact
    // comparison covers only the steps spent in the empty state.
    steps();
    EXPECT_EQ(runner->CurrentState, PlayerStates::empty);
    Vec3 at = runner->transform().position();
    steps(20);
    EXPECT_EQ(runner->transform().position(), at);  // no gravity, no run
}
