/*
 * Sends presses, releases, touches and scripted clicks through the input queue and checks which
 * control reacts. The fixture's buttons append to one shared list, so a comparison covers the
 * order of the callbacks as well as who received them. The pointer helper runs a frame per event,
 * so a tap takes two frames. Controls are hit from the front of the hierarchy backwards, and later
 * siblings lie in front.
 */
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayReport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using dl::InputEventType;
using dl::Vec2;
using Calls = std::vector<std::string>;

namespace {

class PointerRoutingTest : public UiFixture {};

}  // namespace

TEST_F(PointerRoutingTest, ATapClicksTheTopmostButtonAndStillReachesTheGame) {
    button("Below", {360.f, 640.f});
    button("Above", {400.f, 640.f});  // a later sibling draws over the first
    // Below spans x 260 to 460 and Above 300 to 500, so the point lies on both.
    pointer(InputEventType::PointerDown, {380.f, 640.f});
    EXPECT_TRUE(dl::Input::pointerDown()) << "the swipe logic sees the press too";
    EXPECT_EQ(calls, (Calls{"press:Above"}));
    pointer(InputEventType::PointerUp, {380.f, 640.f});
    EXPECT_EQ(calls, (Calls{"press:Above", "release:Above", "click:Above"}));
}

TEST_F(PointerRoutingTest, AReleaseAwayFromTheButtonReleasesWithoutAClick) {
    dl::Button& jump = button("Jump", {100.f, 100.f});
    pointer(InputEventType::PointerDown, {100.f, 100.f});
    EXPECT_TRUE(jump.isPressed());
    pointer(InputEventType::PointerMove, {500.f, 900.f});
    // The release goes to the button that took the press, although the pointer is now far outside
    // it. The click is dropped because the two ends do not match.
    pointer(InputEventType::PointerUp, {500.f, 900.f});
    EXPECT_FALSE(jump.isPressed());
    EXPECT_EQ(calls, (Calls{"press:Jump", "release:Jump"}));
}

TEST_F(PointerRoutingTest, HiddenAndDisabledControlsDoNotTakePresses) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*hide)(dl::Button&);
        Calls expected;  // what a tap on the overlap does
    };
    const Case cases[] = {
        {"object hidden",
         [](dl::Button& b) { b.object().setActive(false); },
         {"press:Below", "release:Below", "click:Below"}},
        // Its image is still drawn on top, so it swallows the tap without acting on it.
        {"component disabled", [](dl::Button& b) { b.setEnabled(false); }, {}},
        {"not interactable", [](dl::Button& b) { b.setInteractable(false); }, {}},
    };
    for (const Case& c : cases) {
        // The list keeps growing within a test, so each case starts from an empty one.
        calls.clear();
        dl::Button& below = button("Below", {360.f, 640.f});
        dl::Button& above = button("Above", {360.f, 640.f});
        // Without an image there would be nothing left drawn to swallow the tap once the button
        // itself is off.
        above.object().addComponent<dl::Image>();
        c.hide(above);
        tap({360.f, 640.f});
        EXPECT_EQ(calls, c.expected) << c.name;
        // A click by name obeys the same rules as a tap and does not get round a hidden or
        // disabled button.
        EXPECT_FALSE(dl::UiSubsystem::clickButtonNamed("Above")) << c.name;
        // Leftover buttons would share the name and place of the next case's pair and take part in
        // its tap.
        dl::SceneObject::destroy(&below.object());
        dl::SceneObject::destroy(&above.object());
        engine.frame(dl::Engine::kHeadlessFrame);
    }
}

TEST_F(PointerRoutingTest, APanelImageOverButtonsBlocksThem) {
    button("Home", {360.f, 640.f});
    // The popup covers x 60 to 660 and y 340 to 940, so the whole button is behind it. It has no
    // handlers; the image alone stops the tap.
    dl::SceneObject& popup = element("Popup", nullptr, {360.f, 640.f}, {600.f, 600.f});
    popup.addComponent<dl::Image>();
    tap({360.f, 640.f});
    EXPECT_TRUE(calls.empty());
    popup.setActive(false);
    tap({360.f, 640.f});
    EXPECT_EQ(calls.back(), "click:Home");
}

TEST_F(PointerRoutingTest, ALabelOnAButtonLetsThePressThrough) {
    dl::Button& play = button("Play", {360.f, 640.f});
    // The caption has the button's exact size and sits in front of it, so the tap is bound to meet
    // the text first. Unlike an image, text does not take the press.
    element("Caption", &play.object(), {100.f, 50.f}, {200.f, 100.f}).addComponent<dl::Text>();
    tap({360.f, 640.f});
    EXPECT_EQ(calls.back(), "click:Play");
}

TEST_F(PointerRoutingTest, EachFingerPressesItsOwnButton) {
    button("Jump", {100.f, 100.f});
    button("Throw", {600.f, 100.f});
    input.push(dl::InputEvent::touch(InputEventType::TouchDown, 1, {100.f, 100.f}));
    engine.frame(dl::Engine::kHeadlessFrame);
    input.push(dl::InputEvent::touch(InputEventType::TouchDown, 2, {600.f, 100.f}));
    engine.frame(dl::Engine::kHeadlessFrame);
    // Finger 1 is still down here. Lifting finger 2 may finish only its own button, so no release
    // of Jump appears.
    input.push(dl::InputEvent::touch(InputEventType::TouchUp, 2, {600.f, 100.f}));
    engine.frame(dl::Engine::kHeadlessFrame);
    EXPECT_EQ(calls, (Calls{"press:Jump", "press:Throw", "release:Throw", "click:Throw"}));
}

TEST_F(PointerRoutingTest, ClickByNameUsesTheObjectNameAndPassesTheArgument) {
    dl::Button& b = button("YesButton", {360.f, 640.f});
    // The lookup goes by object name, but the handlers receive the argument instead of that name.
    b.setArgument("YesBtn");
    EXPECT_TRUE(dl::UiSubsystem::clickButtonNamed("YesButton"));
    // No frame runs in between: a direct call does press, release and click at once, unlike the
    // queued click in the next test.
    EXPECT_EQ(calls, (Calls{"press:YesBtn", "release:YesBtn", "click:YesBtn"}));
    EXPECT_FALSE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
}

TEST_F(PointerRoutingTest, AScriptedClickPressesNowAndReleasesNextFrame) {
    button("Pause", {360.f, 640.f});
    dl::InputEvent click = dl::InputEvent::click("Pause");
    click.sourceLine = 4;
    input.push(click);
    // Both clicks are handled in the same frame. The one without a target is logged with its
    // script line and does not disturb the other.
    dl::InputEvent missing = dl::InputEvent::click("Shop");
    missing.sourceLine = 5;
    input.push(missing);
    engine.frame(dl::Engine::kHeadlessFrame);
    EXPECT_EQ(calls, (Calls{"press:Pause"}));
    EXPECT_TRUE(
        dl::Log::contains("input script line 5: no active button named 'Shop'; click skipped"));
    engine.frame(dl::Engine::kHeadlessFrame);
    EXPECT_EQ(calls, (Calls{"press:Pause", "release:Pause", "click:Pause"}));
}

TEST_F(PointerRoutingTest, HandlersBoundToABehaviourStopWhenItIsDestroyed) {
    struct Hud : dl::Behaviour {
        std::vector<std::string>* seen = nullptr;
        void OnButtonClick(const std::string& name) { seen->push_back(name); }
    };
    dl::Button& b = button("Home", {360.f, 640.f});
    dl::SceneObject& owner = dl::SceneObject::create("Hud");
    Hud& hud = owner.addComponent<Hud>();
    // The record lives in the test, not in the Hud, so it can still be read after the Hud is
    // destroyed.
    std::vector<std::string> seen;
    hud.seen = &seen;
    b.bindClick(hud, &Hud::OnButtonClick);
    dl::UiSubsystem::clickButtonNamed("Home");
    // With no argument set, the handler gets the object's name.
    EXPECT_EQ(seen, (std::vector<std::string>{"Home"}));
    dl::SceneObject::destroy(&owner);
    engine.frame(dl::Engine::kHeadlessFrame);
    // The button outlives the Hud, so the binding itself must notice that its target is gone;
    // calling it would reach a destroyed object.
    dl::UiSubsystem::clickButtonNamed("Home");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PointerRoutingTest, AToggleFlipsOnClickAndTellsItsHandlers) {
    dl::SceneObject& o = element("Sound", nullptr, {360.f, 640.f}, {100.f, 100.f});
    auto& toggle = o.addComponent<dl::Toggle>();
    std::vector<bool> values;
    toggle.addValueHandler([&](bool on) { values.push_back(on); });
    tap({360.f, 640.f});
    tap({360.f, 640.f});
    toggle.setIsOn(true);  // no change, no call
    // The toggle starts switched on, so the first tap reports false and the second true.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(PointerRoutingTest, TheOverlayReportListsWhatIsShownBackToFront) {
    dl::SceneObject& hud = element("HUD", nullptr, {360.f, 640.f}, {720.f, 1280.f});
    element("Coins", &hud, {100.f, 1200.f}, {100.f, 50.f}).addComponent<dl::Text>().setText("007");
    dl::Image& bar =
        element("MagnetBar", &hud, {100.f, 1100.f}, {100.f, 20.f}).addComponent<dl::Image>();
    bar.setType(dl::ImageType::Filled);
    bar.setFillAmount(0.5f);
    button("Pause", {650.f, 1200.f}, {100.f, 100.f}, &hud).setInteractable(false);
    // Hiding the object must drop its line from the report, whereas the button that cannot be used
    // is still listed because it is shown.
    element("Hidden", &hud, {0.f, 0.f}, {1.f, 1.f})
        .addComponent<dl::Text>()
        .object()
        .setActive(false);
    // HUD itself gets no line, as it only groups its children and draws nothing; it appears just
    // as part of their paths.
    EXPECT_EQ(dl::describeOverlay(),
              (Calls{"Canvas/HUD/Coins text \"007\"", "Canvas/HUD/MagnetBar image fill 0.5",
                     "Canvas/HUD/Pause button (not interactable)"}));
}
