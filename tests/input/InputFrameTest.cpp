/*
 * Checks how queued input events become per-frame state that game code reads through static
 * queries. A test pushes events, runs one frame, which applies them, then reads the down, held and
 * up flags. Down and up last one frame, and held spans the frames between. When a press and its
 * release arrive together, the release waits for the next frame so that neither is lost.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSubsystem.h"

using dl::Input;
using dl::InputEvent;
using dl::InputEventType;
using dl::Key;
using dl::Vec2;

namespace {

// Registers the input subsystem with a fresh engine for each test. Pushed events take effect when
// the engine runs a frame, so each check follows an engine.frame() call.
class InputFrameTest : public ::testing::Test {
  protected:
    InputFrameTest() {
        dl::Log::setEcho(false);
        engine.addSubsystem(input);
    }
    dl::Engine engine;
    dl::InputSubsystem input;
};

// Bundles the three flags so that one comparison checks them together: a press reads {true, true,
// false} and a release {false, false, true}.
struct Edges {
    bool down, held, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};

Edges spaceEdges() {
    return {Input::keyDown(Key::Space), Input::key(Key::Space), Input::keyUp(Key::Space)};
}
Edges pointerEdges() {
    return {Input::pointerDown(), Input::pointerHeld(), Input::pointerUp()};
}

}  // namespace

TEST_F(InputFrameTest, KeyEdgesLastExactlyOneFrame) {
    input.push(InputEvent::keyDown(Key::Space));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{true, true, false}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{false, true, false}));
    input.push(InputEvent::keyUp(Key::Space));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{false, false, true}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{false, false, false}));
}

TEST_F(InputFrameTest, PressAndReleaseInOneFrameAreSeenInConsecutiveFrames) {
    // A tap shorter than a frame still shows its press for a whole frame, so a jump
    // request set on the press is not cleared by the release in the same frame.
    input.push(InputEvent::keyDown(Key::Space));
    // The release waits in the queue, and so does the Left press behind it, because letting Left
    // overtake would change the order of events. The second frame applies both.
    input.push(InputEvent::keyUp(Key::Space));
    input.push(InputEvent::keyDown(Key::Left));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{true, true, false}));
    EXPECT_FALSE(Input::keyDown(Key::Left)) << "later events keep their order behind the held one";
    engine.frame(1.f / 60.f);
    EXPECT_EQ(spaceEdges(), (Edges{false, false, true}));
    EXPECT_TRUE(Input::keyDown(Key::Left));
}

// Mouse and finger feed the same pointer flags, so one sequence of checks serves both.
TEST_F(InputFrameTest, AMouseOrFingerTapWithinOneFrameIsSeenAsAPressThenARelease) {
    struct Case {
        const char* name;
        InputEvent press, release;
    };
    const Case cases[] = {
        {"mouse", InputEvent::pointer(InputEventType::PointerDown, {5.f, 5.f}),
         InputEvent::pointer(InputEventType::PointerUp, {5.f, 5.f})},
        {"finger", InputEvent::touch(InputEventType::TouchDown, 1, {5.f, 5.f}),
         InputEvent::touch(InputEventType::TouchUp, 1, {5.f, 5.f})},
    };
    for (const Case& c : cases) {
        input.push(c.press);
        input.push(c.release);
        engine.frame(1.f / 60.f);
        EXPECT_EQ(pointerEdges(), (Edges{true, true, false})) << c.name;
        engine.frame(1.f / 60.f);
        EXPECT_EQ(pointerEdges(), (Edges{false, false, true})) << c.name;
        // Lets the release flag expire and the lifted finger disappear, so that the next case
        // starts from an idle pointer.
        engine.frame(1.f / 60.f);
    }
}

TEST_F(InputFrameTest, PointerPositionsArePixelsFromTheBottomLeft) {
    input.push(InputEvent::pointer(InputEventType::PointerDown, Vec2{10.f, 20.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(pointerEdges(), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10.f, 20.f}));
    input.push(InputEvent::pointer(InputEventType::PointerMove, Vec2{10.f, 300.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(pointerEdges(), (Edges{false, true, false}));
    EXPECT_GT(Input::pointerPosition().y, 20.f) << "moving up the screen grows y";
    input.push(InputEvent::pointer(InputEventType::PointerUp, Vec2{12.f, 310.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(pointerEdges(), (Edges{false, false, true}));
    // The release event carries its own position, and the pointer takes it even without a move
    // before it.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{12.f, 310.f}));
}

TEST_F(InputFrameTest, TheFirstFingerIsThePrimaryPointerUntilItLifts) {
    input.push(InputEvent::touch(InputEventType::TouchDown, 7, Vec2{100.f, 100.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(pointerEdges(), (Edges{true, true, false}));
    // The second finger lands and moves in the same frame. It counts as a touch, but the pointer
    // shows no new press and stays at the first finger's position.
    input.push(InputEvent::touch(InputEventType::TouchDown, 8, Vec2{600.f, 50.f}));
    input.push(InputEvent::touch(InputEventType::TouchMove, 8, Vec2{620.f, 50.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(pointerEdges(), (Edges{false, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100.f, 100.f}))
        << "a second finger does not move the pointer";
    input.push(InputEvent::touch(InputEventType::TouchUp, 7, Vec2{110.f, 100.f}));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(pointerEdges(), (Edges{false, false, true}));
    // In its last frame the lifted finger is still listed, in its old slot, with its phase set to
    // Ended. Code that reads touches can therefore see the release.
    EXPECT_EQ(Input::touch(0).phase, dl::TouchPhase::Ended);
    engine.frame(1.f / 60.f);
    EXPECT_EQ(Input::touchCount(), 1) << "a lifted finger is gone the frame after";
    // Finger 8 is still down, yet the pointer is idle: the role is not handed on when the primary
    // finger lifts.
    EXPECT_EQ(pointerEdges(), (Edges{false, false, false}))
        << "the second finger does not take over";
}

TEST_F(InputFrameTest, AccelerationAndScreenSizeFollowTheirEvents) {
    // Before any event, acceleration is zero and the screen is 720 pixels wide.
    EXPECT_EQ(Input::acceleration(), (dl::Vec3{0.f, 0.f, 0.f}));
    EXPECT_EQ(Input::screenWidth(), 720);
    input.push(InputEvent::accelerationOf(dl::Vec3{0.5f, -1.f, 0.f}));
    input.push(InputEvent::screenSize(1080, 1920));
    engine.frame(1.f / 60.f);
    EXPECT_EQ(Input::acceleration(), (dl::Vec3{0.5f, -1.f, 0.f}));
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_EQ(Input::screenHeight(), 1920);
    EXPECT_TRUE(input.state().screenSizeChanged());
    engine.frame(1.f / 60.f);
    // The change flag covers only the frame that applied the event, while the new size stays.
    EXPECT_FALSE(input.state().screenSizeChanged());
}

TEST_F(InputFrameTest, AStartUpScreenSizeIsNotAChange) {
    // Takes effect at once, without a frame, and leaves the change flag unset. A size pushed as an
    // event does raise it.
    input.setScreenSize(1080, 2340);
    EXPECT_EQ(Input::screenHeight(), 2340);
    engine.frame(1.f / 60.f);
    EXPECT_FALSE(input.state().screenSizeChanged());
    EXPECT_EQ(Input::screenWidth(), 1080);
}

// With no engine or subsystem alive, the queries answer with idle values. Asking for a touch that
// does not exist yields one with id 0.
TEST(InputWithoutSubsystem, NothingIsPressed) {
    EXPECT_FALSE(Input::keyDown(Key::Escape));
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::touch(3).id, 0);
}
