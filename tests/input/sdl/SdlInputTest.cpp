/*
 * Feeds hand-made SDL events through the SDL adapter and checks what the game then reads from the
 * input state. Data runs from handleEvent() into the input subsystem's queue, and an engine frame
 * applies it. Pause reports are the exception: they reach their handler without a frame. One test
 * adds the UI on top and follows a click to a button's handler, and the last checks how the game's
 * area is fitted into a window.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSubsystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSubsystem.h"
#include "platform/sdl/GameFrame.h"
#include "platform/sdl/SdlInput.h"

using dl::Input;
using dl::Key;
using dl::Vec2;

namespace {

// The helpers build SDL events by hand, so no real window or device is needed. The adapter takes
// the input subsystem in its initializer, so input has to be declared before sdl.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() {
        dl::Log::setEcho(false);
        engine.addSubsystem(input);
    }
    void frame() { engine.frame(dl::Engine::kHeadlessFrame); }

    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        // SDL_Event is a union whose members all begin with the type, so this field and the one in
        // the key struct are the same storage.
        e.type = type;
        e.key.type = type;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        sdl.handleEvent(e);
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // Values follow the field order of SDL_MouseMotionEvent: type, timestamp, window,
            // which, state, x, y and the two relative moves.
            e.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            e.button.type = type;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        sdl.handleEvent(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, while mouse
    // positions are pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.handleEvent(e);
    }
    void window(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // For a size change SDL puts the new width in data1 and the height in data2.
        e.window.data1 = w;
        e.window.data2 = h;
        sdl.handleEvent(e);
    }
    void app(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        sdl.handleEvent(e);
    }

    dl::Engine engine;
    dl::InputSubsystem input;
    dl::SdlInput sdl{input, nullptr};
};

}  // namespace

TEST_F(SdlInputTest, KeysMapToTheGameKeysAndRepeatsAreIgnored) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_LEFT, Key::Left}, {SDLK_SPACE, Key::Space}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_p, Key::P},       {SDLK_7, Key::Digit7},    {SDLK_KP_ENTER, Key::Return},
    };
    for (auto [code, k] : cases) {
        key(SDL_KEYDOWN, code);
        frame();
        EXPECT_TRUE(Input::keyDown(k)) << SDL_GetKeyName(code);
        // SDL sends a held key again with repeat set. Taken as a press, it would raise the down
        // flag a second time.
        key(SDL_KEYDOWN, code, 1);
        frame();
        EXPECT_FALSE(Input::keyDown(k)) << "a repeat is not a new press";
        key(SDL_KEYUP, code);
        frame();
        EXPECT_TRUE(Input::keyUp(k));
    }
}

TEST_F(SdlInputTest, TheMouseIsThePointerWithYCountedFromTheBottom) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 0);  // the top row of a 720×1280 screen
    frame();
    EXPECT_TRUE(Input::pointerDown());
    // Pixel rows run from 0 to 1279, so the top row maps to 1280 - 1 - 0 = 1279 and the bottom row
    // to 0.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100.f, 1279.f}));
    mouse(SDL_MOUSEMOTION, 100, 1279);
    frame();
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100.f, 0.f}));
}

TEST_F(SdlInputTest, ATapIsCountedOnceThoughSdlAlsoSendsItAsAMouseClick) {
    finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f);
    // SDL marks mouse events made from a touch with this id, and the adapter drops them by it. The
    // position is the same point: 0.25 * 720 = 180 and 0.75 * 1280 = 960 from the top.
    mouse(SDL_MOUSEBUTTONDOWN, 180, 960, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_FALSE(input.state().mouseHeld()) << "the mouse copy of the touch was dropped";
    // Counted from the bottom, (1 - 0.75) * 1280 = 320.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{180.f, 320.f}));
    finger(SDL_FINGERUP, 42, 0.25f, 0.75f);
    mouse(SDL_MOUSEBUTTONUP, 180, 960, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_TRUE(Input::pointerUp());
    // A lifted finger is still counted in the frame of its release, so it takes one more to reach
    // zero.
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, AResizeChangesTheScreenSize) {
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920);
    frame();
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_EQ(Input::screenHeight(), 1920);
}

TEST_F(SdlInputTest, BackgroundAndFocusChangesAreReportedOncePerChange) {
    std::vector<bool> reports;
    sdl.setPauseHandler([&](bool paused) { reports.push_back(paused); });
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    app(SDL_APP_WILLENTERBACKGROUND);  // a phone sends both
    app(SDL_APP_DIDENTERFOREGROUND);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Four events give two reports: losing focus already pauses, so entering the background adds
    // nothing, and the same holds on the way back.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(SdlInputTest, WithoutASensorTheAccelerationStaysZero) {
    sdl.openAccelerometer();  // none on a build machine; must not fail
    frame();
    EXPECT_EQ(Input::acceleration(), (dl::Vec3{0.f, 0.f, 0.f}));
}

// The whole way from the window to the game: SDL's mouse events become the pointer, the
// overlay routes it to the button under it, and the button calls its handler with its name.
TEST_F(SdlInputTest, AButtonClickedWithSdlMouseEventsCallsItsHandler) {
    dl::UiSubsystem ui(&input);
    engine.addSubsystem(ui);
    dl::SceneObject& canvas = dl::createCanvasObject("Canvas");
    dl::SceneObject& pause = dl::createUiObject("Pause", &canvas);
    auto& layout = *pause.getComponent<dl::RectLayout>();
    layout.setAnchor({0.5f, 0.5f});
    layout.setSize({200.f, 100.f});  // canvas units; the screen is the 720×1280 reference
    pause.addComponent<dl::Image>();
    std::vector<std::string> clicked;
    pause.addComponent<dl::Button>().addClickHandler(
        [&](const std::string& name) { clicked.push_back(name); });
    frame();
    mouse(SDL_MOUSEBUTTONDOWN, 360, 640);  // the middle of the window, y counted from the top
    frame();
    // Released at the same spot in a later frame, which completes the click on the button.
    mouse(SDL_MOUSEBUTTONUP, 360, 640);
    frame();
    mouse(SDL_MOUSEBUTTONDOWN, 20, 20);  // far from the button
    frame();
    mouse(SDL_MOUSEBUTTONUP, 20, 20);
    frame();
    // Comparing the whole list shows both that the first click arrived exactly once and that the
    // second, away from the button, called nothing.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Pause"}));
    // The engine belongs to the fixture and outlives this local subsystem, so it must let go of it
    // before the test returns.
    engine.removeSubsystem(ui);
}

TEST(GameFrameTest, APortraitGameKeepsItsShapeInAnyWindow) {
    using dl::GameFrame;
    const GameFrame phone = GameFrame::inside(720, 1280);
    EXPECT_TRUE(phone.fillsWindow(720, 1280));
    // 2340 / 1080 is about 2.17, still within the tallest shape allowed, so no bars are needed.
    EXPECT_TRUE(GameFrame::inside(1080, 2340).fillsWindow(1080, 2340)) << "a tall phone is used whole";
    const GameFrame landscape = GameFrame::inside(1280, 720);  // bars left and right
    EXPECT_EQ(landscape.height, 720);
    // A window that is too wide gets the 9:16 shape at full height: 720 * 9 / 16 = 405. The bars
    // share the rest evenly.
    EXPECT_EQ(landscape.width, 405);
    EXPECT_EQ(landscape.x, (1280 - 405) / 2);
    EXPECT_EQ(landscape.y, 0);
    const GameFrame sliver = GameFrame::inside(300, 1200);  // bars above and below
    EXPECT_EQ(sliver.width, 300);
    // At four times its width this window is too tall, so the height is capped at 300 * 7 / 3 =
    // 700, and (1200 - 700) / 2 = 250 is left on either side.
    EXPECT_EQ(sliver.height, 700);
    EXPECT_EQ(sliver.y, 250);
    // A window without any area gives an empty frame.
    EXPECT_EQ(GameFrame::inside(0, 0).width, 0);
}
