// The way into the game: the splash scenes, the loaders, and the delayed reveal.
#include "MenuSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "menus/DealyedActivation.h"
#include "menus/LoadingMenu.h"
#include "menus/SpalshScreen.h"

namespace {

class StartupScreens : public MenuSceneFixture {};

// The parameter is the frame rate; the test turns it into the length of a step.
class SplashAtFrameRate : public MenuSceneFixture, public ::testing::WithParamInterface<float> {};

TEST_P(SplashAtFrameRate, OpensTheMenuThreeSecondsInWhateverTheFrameRate) {
    const float frame = 1.f / GetParam();
    open("Splash");
    EXPECT_EQ(shownScreens(), std::vector<std::string>{});
    EXPECT_TRUE(shown("Logo"));
    // With the two frames open has run, this stops at about 2.93 seconds, just short of the three.
    runtime_->engine().runSeconds(2.9, frame);
    EXPECT_EQ(activeScene(), "Splash");
    // The two extra frames leave room for coarse steps: at 24 frames a second they add about 0.08
    // seconds, ending near 3.2.
    runtime_->engine().runSeconds(0.2 + 2.0 * frame, frame);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_TRUE(shown("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SplashAtFrameRate, ::testing::Values(60.f, 24.f),
                         [](const auto& info) {
                             // Test names take no dots, and to_string on the float itself would
                             // give "60.000000"; the cast yields "At60Fps".
                             return "At" + std::to_string(static_cast<int>(info.param)) + "Fps";
                         });

TEST_F(StartupScreens, TheGameStartsAtTheSplashWithoutASceneName) {
    open("");
    EXPECT_EQ(activeScene(), "Splash");
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
}

TEST_F(StartupScreens, TheScenesAnswerToTheOtherSpellingsOfTheirNames) {
    // The scene is asked for in one spelling and reports itself in the other, so checks compare
    // against "MainMenu" and "gamePlay" whichever was requested.
    open("Mainmenu");
    EXPECT_EQ(activeScene(), "MainMenu");
    dl::SceneManager::loadScene("gameplay");
    runFrames(2);
    EXPECT_EQ(activeScene(), "gamePlay");
}

TEST_F(StartupScreens, TheOtherSplashOpensTheMenuAfterASecondAndFadesItsLogoIn) {
    open("Splash");
    dl::SceneObject& logo = dl::SceneObject::create("TestLogo");
    // The material starts fully transparent, leaving the fade to bring the logo in.
    logo.addComponent<dl::MeshRenderer>(std::make_shared<dl::Mesh>(dl::Primitives::quad(1.f, 1.f)),
                                        dl::Material::make(dl::Vec4(1.f, 1.f, 1.f, 0.f)));
    auto& splash = dl::SceneObject::create("Splash2").addComponent<SpalshScreen>();
    // Set before the next frame runs, so the component has its logo from its first update.
    splash.logo = &logo;
    runFrames(2);
    // Each frame covers a hundredth of what is left to 255, so after two frames the value is 255 *
    // (1 - 0.9801), about 5.07.
    EXPECT_NEAR(splash.alphaValue, 255.f * (1.f - 0.99f * 0.99f), 1e-3f);
    EXPECT_EQ(dl::Platform::sleepTimeout(), -1);
    // Two frames and 0.9 seconds make about 0.93, still under the second; the next 0.2 pass it.
    // The scene's own splash needs three seconds, so the change by then is this component's doing.
    runSeconds(0.9);
    EXPECT_EQ(activeScene(), "Splash");
    runSeconds(0.2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(StartupScreens, TheOtherSplashOpensTheMenuAtATouchAndQuitsOnTheBackKey) {
    open("Splash");
    dl::SceneObject::create("Splash2").addComponent<SpalshScreen>();
    runFrames(1);
    // The touch comes after a single frame, long before either splash would open the menu on its
    // own time.
    runtime_->input().push(dl::InputEvent::pointer(dl::InputEventType::PointerDown, {100, 100}));
    runFrames(2);
    EXPECT_EQ(activeScene(), "MainMenu");

    dl::SceneManager::loadScene("Splash");
    runFrames(2);
    dl::SceneObject::create("Splash2").addComponent<SpalshScreen>();
    // Lifts the pointer pressed in the first half, so that a touch still held cannot open the menu
    // in place of the quit.
    runtime_->input().push(dl::InputEvent::pointer(dl::InputEventType::PointerUp, {100, 100}));
    runtime_->input().push(dl::InputEvent::keyDown(dl::Key::Escape));
    runFrames(1);
    EXPECT_TRUE(quit());
}

// The delayed call opens the run a second after the loader starts, and only while no request
// has been made from this scene.
TEST_F(StartupScreens, TheOneShotLoaderOpensTheRunASecondInOnce) {
    open("Splash");
    dl::SceneObject::create("Loader").addComponent<LoadingMenu>();
    runSeconds(0.95);
    // Checks that no load is even queued, which the active scene's name alone would not tell.
    EXPECT_FALSE(dl::SceneManager::loadPending());
    EXPECT_EQ(activeScene(), "Splash");
    runSeconds(0.1);
    EXPECT_EQ(activeScene(), "gamePlay");

    dl::SceneManager::loadScene("Splash");
    runFrames(2);
    auto& asked = dl::SceneObject::create("Loader").addComponent<LoadingMenu>();
    // Set before the component's first frame, so the delayed call finds the request already made.
    asked.justOnce = true;  // this scene has asked for the run already
    // Well past the loader's one second, yet short of the three after which the splash would
    // change the scene itself.
    runSeconds(1.5);
    EXPECT_FALSE(dl::SceneManager::loadPending());
    EXPECT_EQ(activeScene(), "Splash");
}

// A delay above zero reveals all children together; zero reveals one a frame.
struct RevealCase {
    const char* what;
    int children;
    float delay;
};

class DelayedReveal : public MenuSceneFixture, public ::testing::WithParamInterface<RevealCase> {
  protected:
    // Counts each child's own active flag, whatever the state of the parent.
    int shownChildren(dl::SceneObject& parent) {
        int n = 0;
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            n += parent.childObject(i).activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_P(DelayedReveal, ShowsTheChildrenAfterTheDelay) {
    const RevealCase& c = GetParam();
    open("Splash");
    dl::SceneObject& parent = dl::SceneObject::create("Row");
    for (int i = 0; i < c.children; ++i)
        dl::SceneObject::create("Child").transform().setParent(&parent.transform(), false);
    // Added once the children exist, and given its delay before any frame runs, so the component
    // starts with both in place.
    auto& reveal = parent.addComponent<DealyedActivation>();
    reveal.delay = c.delay;
    if (c.delay > 0.f) {
        runFrames(1);
        // The test hides no child itself, so with four children a count of zero shows that the
        // component did.
        EXPECT_EQ(shownChildren(parent), 0);
        // They all come together once the delay has passed.
        runSeconds(c.delay - 0.05);
        // One frame and 0.45 seconds make about 0.47 of the 0.5 second delay; the 0.1 that follows
        // carries it past.
        EXPECT_EQ(shownChildren(parent), 0);
        runSeconds(0.1);
        EXPECT_EQ(shownChildren(parent), c.children);
    } else {
        // One a frame, from the first.
        for (int i = 1; i <= c.children; ++i) {
            runFrames(1);
            // Checked after every frame, so three children must count 1, 2, 3; two arriving
            // together would fail.
            EXPECT_EQ(shownChildren(parent), i);
        }
    }
    // The component's list of children ends up empty in both modes, and also when there were none
    // to reveal.
    EXPECT_TRUE(reveal.childs.empty());
}

INSTANTIATE_TEST_SUITE_P(Reveals, DelayedReveal,
                         ::testing::Values(RevealCase{"NoChildren", 0, 0.5f},
                                           RevealCase{"AllAtOnce", 4, 0.5f},
                                           RevealCase{"OneAFrame", 3, 0.f}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
