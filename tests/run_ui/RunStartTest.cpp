/*
 * Checks how a run begins, through either of its two starters, the swipe tutorial or the
 * countdown. Each test builds a controller and a HUD, then one starter, and drives that starter by
 * keys, input flags or direct step calls. The run counts as started once the controller has its
 * obstacle spawning scheduled, and the HUD should be visible from the same moment. The starters
 * are wired up before the first frame runs, because that frame already shows their first step.
 */
#include <memory>
#include <string>
#include <vector>

#include "RunUiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/CountDown.h"
#include "run_ui/Tutorials.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

// A run scene's start: the run controller (whose spawners show whether the run started),
// the HUD and one of the two starters.
class RunStart : public RunUiTest {
  protected:
    RunStart() {
        dl::SceneObject& holder = object("GameController");
        holder.setTag("GameController");
        controller = &holder.addComponent<GameControllerQLMTONE>();
        controller->PlayerPosition = &object("Runner");
        hud = &object("HUD");
    }
    // Asks for the pending call by its name, so the answer changes as soon as a starter schedules
    // it, with no frame or spawned obstacle needed.
    bool runStarted() const { return controller->isInvoking("GenerateObstacles"); }

    GameControllerQLMTONE* controller = nullptr;
    dl::ObjectRef hud;
};

// The tutorial can be driven in two ways: by tap(), which sends real key events, or through
// swipes(), where a test sets the input flags itself.
class TutorialTest : public RunStart {
  protected:
    Tutorials& makeTutorial() {
        // The parent starts inactive and is also the tutorialParent, so each test switches the
        // tutorial on itself once every reference below is set.
        dl::SceneObject& parent = object("Tutorial", false);
        auto& t = parent.addComponent<Tutorials>();
        t.tutorialParent = &parent;
        t.hud = hud;
        t.swipeInfo = &label("SwipeInfo");
        t.swipeLeft_Obj = &object("LeftArrow", false);
        t.swiperight_Obj = &object("RightArrow", false);
        t.swipeUp_Obj = &object("UpArrow", false);
        t.swipeDown_Obj = &object("DownArrow", false);
        tutorial = &t;
        return t;
    }
    // The input as the tutorial reads it, without its own frame step.
    InputController& swipes() {
        // On an inactive object nothing but the test and the tutorial touches the flags, so a
        // swipe set by a test stays set until the tutorial uses it up.
        auto& in = object("Input", false).addComponent<InputController>();
        InputLink::Static = &in;
        return in;
    }
    std::string prompt() const { return textOf(tutorial->swipeInfo); }

    Tutorials* tutorial = nullptr;
};

// One row: the run count saved beforehand, whether the tutorial should appear, and the count saved
// afterwards.
struct TutorialRunCase {
    int runsSoFar;
    bool shown;
    int runsAfter;
};

class TutorialRuns : public TutorialTest, public ::testing::WithParamInterface<TutorialRunCase> {};

TEST_P(TutorialRuns, TheTutorialIsShownOnTheFirstTwoRunsOnly) {
    const TutorialRunCase& c = GetParam();
    // A count of 0 is not written, so that row covers a player with no saved value at all.
    if (c.runsSoFar) Prefs::setInt(PrefsKeys::kTutorials, c.runsSoFar);
    Tutorials& t = makeTutorial();
    t.tutorialParent->setActive(true);
    engine.runFrames(2);
    // Only a run that shows the tutorial is counted: 1 becomes 2, while 2 and 7 stay as they were.
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTutorials, 0), c.runsAfter);
    EXPECT_EQ(t.showTuto, c.shown);
    // HUD and tutorial exclude each other: a skipped tutorial must show the HUD and start the run
    // by itself.
    EXPECT_EQ(shown(hud), !c.shown);
    EXPECT_EQ(runStarted(), !c.shown);
    EXPECT_EQ(prompt(), c.shown ? "Swipe to Move" : "");
    EXPECT_EQ(shown(t.swipeLeft_Obj), c.shown);
}

// The rows 1 and 2 sit on either side of the limit; 7 checks a count well past it.
INSTANTIATE_TEST_SUITE_P(Table, TutorialRuns,
                         ::testing::Values(TutorialRunCase{0, true, 1}, TutorialRunCase{1, true, 2},
                                           TutorialRunCase{2, false, 2},
                                           TutorialRunCase{7, false, 7}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.runsSoFar) + "Runs";
                         });

TEST_F(TutorialTest, FourMovesInOrderStartTheRun) {
    Tutorials& t = makeTutorial();
    t.tutorialParent->setActive(true);
    engine.runFrames(1);
    // Each step holds the key to press and the prompt and arrow expected after it, which belong to
    // the following move.
    struct Step {
        dl::Key key;
        const char* prompt;
        dl::ObjectRef arrow;
    };
    // Left and right share one prompt, so after Left the text is unchanged and only the right
    // arrow shows the progress.
    const std::vector<Step> steps = {{dl::Key::Left, "Swipe to Move", t.swiperight_Obj},
                                     {dl::Key::Right, "Swipe up to Jump", t.swipeUp_Obj},
                                     {dl::Key::Up, "Swipe Down to Roll", t.swipeDown_Obj},
                                     {dl::Key::Down, "", nullptr}};
    for (const Step& s : steps) {
        // Checked before each key, so a run that starts after fewer than four moves fails here.
        EXPECT_FALSE(runStarted());
        tap(s.key);
        EXPECT_EQ(prompt(), s.prompt);
        // The last move has no following arrow, hence the null reference.
        if (s.arrow) {
            EXPECT_TRUE(shown(s.arrow));
        }
    }
    EXPECT_TRUE(runStarted());
    EXPECT_TRUE(shown(hud));
    EXPECT_FALSE(shown(t.tutorialParent));
    EXPECT_FALSE(t.showTuto);
    for (auto& arrow : {t.swipeLeft_Obj, t.swiperight_Obj, t.swipeUp_Obj, t.swipeDown_Obj})
        EXPECT_FALSE(shown(arrow));
}

TEST_F(TutorialTest, AMoveOutOfTurnWaitsAndCompletesItsStepWhenItComesUp) {
    InputController& in = swipes();
    Tutorials& t = makeTutorial();
    t.tutorialParent->setActive(true);
    engine.runFrames(1);
    // The right swipe comes while left is awaited; three frames show that it neither advances the
    // tutorial nor gets dropped.
    in.swipeRight = true;
    engine.runFrames(3);
    // The two objects use the same flag names: in t a flag marks the move being awaited, in the
    // input it marks a swipe made.
    EXPECT_TRUE(t.swipeLeft) << "still waiting for left";
    EXPECT_TRUE(in.swipeRight) << "the right swipe is kept";
    in.swipeLeft = true;
    engine.runFrames(1);
    EXPECT_FALSE(in.swipeLeft);
    EXPECT_TRUE(t.swipeRight);
    // No new swipe is made here: the kept right swipe completes its step one frame after left did.
    engine.runFrames(1);
    EXPECT_FALSE(in.swipeRight);
    EXPECT_TRUE(t.swipeUp);
    EXPECT_EQ(prompt(), "Swipe up to Jump");
}

TEST_F(TutorialTest, OneStepPerFrame) {
    InputController& in = swipes();
    Tutorials& t = makeTutorial();
    t.tutorialParent->setActive(true);
    engine.runFrames(1);
    // With all four flags set, three frames use up left, right and up, and the fourth takes down
    // and starts the run.
    in.swipeLeft = in.swipeRight = in.swipeUp = in.swipeDown = true;
    for (int f = 0; f < 3; ++f) {
        engine.runFrames(1);
        EXPECT_FALSE(runStarted()) << "frame " << f;
    }
    engine.runFrames(1);
    EXPECT_TRUE(runStarted());
}

// The tests call tweenPunch() themselves, so the steps don't have to wait for animation time.
class CountDownTest : public RunStart {
  protected:
    CountDownTest() {
        for (int n = 0; n < 4; ++n) {
            auto t = std::make_shared<dl::Texture>(2, 2);
            // The name identifies the texture later, when shownImage() reads it back from the
            // material.
            t->name = "count" + std::to_string(n);
            images.push_back(t);
        }
        dl::SceneObject& quad = object("CountDown");
        renderer = &quad.addComponent<dl::MeshRenderer>(nullptr, dl::Material::make(dl::Vec4(1.f)));
        countDown = &quad.addComponent<CountDown>();
        countDown->CountDownTextures = images;
        countDown->hudParent = hud;
        // Hidden first, so a visible HUD at the end must be the countdown's doing.
        hud->setActive(false);
    }
    std::string shownImage() const {
        auto t = renderer->material().mainTexture();
        return t ? t->name : "";
    }

    std::vector<dl::TexturePtr> images;
    dl::MeshRenderer* renderer = nullptr;
    CountDown* countDown = nullptr;
};

TEST_F(CountDownTest, StepsThroughFourImagesThenRemovesItselfAndStartsTheRun) {
    engine.runFrames(1);  // the first step is made at creation
    struct Seen {
        std::string image;
        float scale;
    };
    // The first entry is the step already made; the loop adds three more, one for each remaining
    // image.
    std::vector<Seen> seen{{shownImage(), countDown->transform().localScale().x}};
    for (int step = 1; step < 4; ++step) {
        countDown->tweenPunch();
        seen.push_back({shownImage(), countDown->transform().localScale().x});
    }
    const std::vector<Seen> expected{
        {"count0", 6.f}, {"count1", 6.f}, {"count2", 6.f}, {"count3", 3.f}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t n = 0; n < seen.size(); ++n) {
        EXPECT_EQ(seen[n].image, expected[n].image) << n;
        EXPECT_EQ(seen[n].scale, expected[n].scale) << n;
    }
    EXPECT_FALSE(runStarted());

    // The reference turns false once the object is destroyed, whereas the raw countDown pointer
    // would dangle, so the later checks use only quad.
    dl::ObjectRef quad = &countDown->object();
    // This fifth step has no image left: it hides the quad at once but removes the object only
    // after a short delay.
    countDown->tweenPunch();
    EXPECT_FALSE(renderer->enabled());
    // The delay ends between 0.05 and 0.15 seconds, and the run must not start before the object
    // is gone.
    engine.runSeconds(0.05);
    EXPECT_TRUE(quad);
    EXPECT_FALSE(runStarted());
    engine.runSeconds(0.1);
    EXPECT_FALSE(quad);
    EXPECT_TRUE(runStarted());
    EXPECT_TRUE(shown(hud));
}

TEST_F(CountDownTest, DisabledEarlyStartsTheRunAtOnce) {
    engine.runFrames(1);
    // No frame runs before the checks, so the start must happen inside this call.
    countDown->object().setActive(false);
    EXPECT_TRUE(runStarted());
    EXPECT_TRUE(shown(hud));
}

TEST_F(CountDownTest, FewerImagesThanStepsShowWhatThereIs) {
    // With one image left, the further steps have none of their own and count0 must stay up.
    countDown->CountDownTextures.resize(1);
    engine.runFrames(1);
    countDown->tweenPunch();
    countDown->tweenPunch();
    EXPECT_EQ(shownImage(), "count0");
}

}  // namespace
}  // namespace run_ui_test
