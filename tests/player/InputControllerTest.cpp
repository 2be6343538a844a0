/*
 * Feeds pointer and key events to the input queue and checks what the controls make of them: lane
 * changes, jumps, rolls and throws. Each helper pushes one event and then steps, so a press, its
 * moves and its release are handled one after the other. Results are read from the runner's lane,
 * from the flags and touch count on the controls, and from the animator triggers that fired.
 * Button and state tests skip the queue and call the controls directly.
 */
#include "engine/input/InputEvent.h"
#include "tests/player/RunnerFixture.h"
#include "tests/support/CaseNames.h"
#include "track/GameControllerQLMTONE.h"

using dl::InputEvent;
using dl::InputEventType;
using dl::Vec2;
using Lane = PlayerController_QLMTone::PlayerLane;

// The default screen is 720 pixels wide: a swipe must be longer than 720 / 15 = 48 pixels.
class Swipes : public RunnerFixture {
  protected:
    // The ground comes before the runner so that settling can land it. Triggers are cleared last;
    // otherwise one set while landing would count as the test's own.
    void SetUp() override {
        addGround();
        addRunner();
        settle();
        setState("Run");
        clearTriggers();
    }

    void press(Vec2 at) {
        input->push(InputEvent::pointer(InputEventType::PointerDown, at));
        steps();
    }
    void moveTo(Vec2 at) {
        input->push(InputEvent::pointer(InputEventType::PointerMove, at));
        steps();
    }
    void release(Vec2 at) {
        input->push(InputEvent::pointer(InputEventType::PointerUp, at));
        steps();
    }
    // Starts in the middle of the 720-pixel width and covers the whole distance in one move, so
    // the direction is judged once, on the full delta. Positive y is up.
    void swipe(Vec2 delta) {
        const Vec2 from{360.f, 640.f};
        press(from);
        moveTo(from + delta);
        release(from + delta);
    }
};

// Lane two is where the runner starts, so a case that expects it expects no lane change.
struct SwipeCase {
    const char* what;
    Vec2 delta;
    Lane lane;
    bool jump, roll;
};

class SwipeDirections : public Swipes, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeDirections, ClassifiesByTheSteeperAxis) {
    const SwipeCase& c = GetParam();
    swipe(c.delta);
    EXPECT_EQ(runner->currentLane, c.lane);
    EXPECT_EQ(controls->swipeUp, c.jump);
    EXPECT_EQ(fired("Roll"), c.roll);
    EXPECT_EQ(controls->swipeDown, c.roll);
    // A roll takes one off the saved mission count. The count is absent at first and reads as 0,
    // hence -1.
    EXPECT_EQ(dl::Prefs::getInt("MissionRoll/SlideCount", 0), c.roll ? -1 : 0);
}

// The larger of the two distances decides: {-60, 100} jumps and leaves the lane alone, {30, -100}
// rolls. Equal distances do nothing, however long the swipe, and exactly 48 pixels is still too
// short.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeDirections,
    ::testing::Values(SwipeCase{"RightAtTheThreshold", {48.f, 0.f}, Lane::two, false, false},
                      SwipeCase{"RightPastTheThreshold", {49.f, 0.f}, Lane::three, false, false},
                      SwipeCase{"LeftAndALittleUp", {-100.f, 20.f}, Lane::one, false, false},
                      SwipeCase{"Up", {0.f, 100.f}, Lane::two, true, false},
                      SwipeCase{"UpAndALittleLeft", {-60.f, 100.f}, Lane::two, true, false},
                      SwipeCase{"DownAndALittleRight", {30.f, -100.f}, Lane::two, false, true},
                      SwipeCase{"UpRightDiagonal", {100.f, 100.f}, Lane::two, false, false},
                      SwipeCase{"DownLeftDiagonal", {-80.f, -80.f}, Lane::two, false, false}),
    dl::test::byWhat);

TEST_F(Swipes, UpSwipeAsksForAJump) {
    swipe({0.f, 100.f});
    // The jump itself happens in the next grounded step, which may already have run.
    EXPECT_TRUE(controls->isJump || fired("Jump"));
}

TEST_F(Swipes, OneSwipeMakesOneActionHoweverFarItGoes) {
    // Starting in lane one leaves two lanes to the right, so a second action from the same press
    // would show up as lane three.
    runner->currentLane = Lane::one;
    const Vec2 from{100.f, 640.f};
    press(from);
    // Nine moves from x = 160 to 640. The first is already 60 pixels from the press and changes
    // lane; the rest must be ignored, since the count stays at -1 until the release puts it back
    // to 0.
    for (float x = 160.f; x < 700.f; x += 60.f) moveTo({x, 640.f});
    EXPECT_EQ(runner->currentLane, Lane::two);
    EXPECT_EQ(controls->toucheCount, -1);
    release({700.f, 640.f});
    EXPECT_EQ(controls->toucheCount, 0);
    swipe({100.f, 0.f});
    EXPECT_EQ(runner->currentLane, Lane::three);
}

TEST_F(Swipes, ExactDiagonalSpoilsTheWholePress) {
    const Vec2 from{360.f, 640.f};
    press(from);
    moveTo(from + Vec2{60.f, 60.f});
    EXPECT_EQ(controls->toucheCount, 0);
    // This move is clearly sideways, 300 against 60, but the diagonal before it has already set
    // the count to 0, so the press can no longer act.
    moveTo(from + Vec2{300.f, 60.f});
    EXPECT_EQ(runner->currentLane, Lane::two);
}

TEST_F(Swipes, WaitsOnTheThresholdWhileTheFingerMoves) {
    const Vec2 from{360.f, 640.f};
    press(from);
    moveTo(from + Vec2{30.f, 0.f});
    EXPECT_EQ(controls->toucheCount, 1);
    EXPECT_EQ(runner->currentLane, Lane::two);
    // The distance is measured from the press, not from the previous move: two moves of 30 pixels
    // add up to 60 and pass the threshold of 48.
    moveTo(from + Vec2{60.f, 0.f});
    EXPECT_EQ(runner->currentLane, Lane::three);
    EXPECT_FLOAT_EQ(controls->swipe_Distance, 60.f);
}

TEST_F(Swipes, ThresholdFollowsTheScreenWidth) {
    input->push(InputEvent::screenSize(1080, 1920));
    // A 70-pixel swipe would do on the default screen, so an unchanged lane proves that the new
    // width is in use.
    swipe({70.f, 0.f});  // needs more than 72 on a 1080-pixel screen
    EXPECT_EQ(runner->currentLane, Lane::two);
    swipe({73.f, 0.f});
    EXPECT_EQ(runner->currentLane, Lane::three);
}

TEST_F(Swipes, ArrowKeysChangeLaneAndRoll) {
    input->push(InputEvent::keyDown(dl::Key::Left));
    steps();
    EXPECT_EQ(runner->currentLane, Lane::one);
    input->push(InputEvent::keyDown(dl::Key::Right));
    steps();
    EXPECT_EQ(runner->currentLane, Lane::two);
    input->push(InputEvent::keyDown(dl::Key::Down));
    steps();
    EXPECT_TRUE(fired("Roll"));
}

struct ButtonCase {
    bool releaseBeforeLanding, jumps;
};

class JumpButton : public Swipes, public ::testing::WithParamInterface<ButtonCase> {};

// A jump asked for in the air waits for the ground. Pressing at height 3 sets the request; letting
// go after 5 steps, before the landing, withdraws it, while holding it through the next 60 steps
// lets the jump fire.
TEST_P(JumpButton, BehavesLikeTheSpaceBar) {
    dl::Vec3 at = runner->transform().position();
    runner->transform().setPosition({at.x, 3.f, at.z});
    steps();
    controls->Down_Button_Action_Perfrom("Jump");
    EXPECT_TRUE(controls->isJump);
    steps(5);
    if (GetParam().releaseBeforeLanding) controls->UP_Button_Action_Perfrom("Jump");
    steps(60);
    EXPECT_EQ(fired("Jump"), GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpButton,
                         ::testing::Values(ButtonCase{false, true}, ButtonCase{true, false}),
                         [](const auto& info) {
                             // These cases carry no name of their own, so one is made from the
                             // flag.
                             return std::string(info.param.releaseBeforeLanding
                                                    ? "ReleasedInTheAir"
                                                    : "HeldToTheGround");
                         });

// Names are compared exactly, so "jump" in lower case does not count. In the same way, releasing
// another button must leave a waiting jump request alone.
TEST_F(Swipes, OtherButtonNamesChangeNothing) {
    for (const char* name : {"Left", "Right", "Down", "jump", ""}) {
        controls->Down_Button_Action_Perfrom(name);
        EXPECT_FALSE(controls->isJump) << name;
    }
    controls->isJump = true;
    controls->UP_Button_Action_Perfrom("Left");
    EXPECT_TRUE(controls->isJump);
}

struct StateCase {
    const char* what;
    PlayerStates state;
    bool acts;
};

class LiveOnly : public Swipes, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LiveOnly, RollsAndThrowsNeedALiveRunner) {
    GameControllerQLMTONE& run = addRunController();
    // The state is set directly and no step runs before the calls, so nothing can change it in
    // between. A refused throw must neither play the sound nor raise the count.
    runner->CurrentState = GetParam().state;
    controls->RollPlayer();
    controls->ThrowShuriken();
    EXPECT_EQ(fired("Roll"), GetParam().acts);
    EXPECT_EQ(played("Shuriken"), GetParam().acts ? 1 : 0);
    EXPECT_EQ(run.countShuriken, GetParam().acts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveOnly,
                         ::testing::Values(StateCase{"Alive", PlayerStates::PlayerAlive, true},
                                           StateCase{"PowerJump", PlayerStates::powerJump, true},
                                           StateCase{"Flying", PlayerStates::fly, false},
                                           StateCase{"Down", PlayerStates::empty, false},
                                           StateCase{"Dead", PlayerStates::PlayerDead, false}),
                         dl::test::byWhat);
