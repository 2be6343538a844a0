/*
 * Checks the loading panel, which loads a run scene some time after it is shown, and the animated
 * caption next to it. The fixture registers four scenes whose builders note their names in built,
 * so a load is seen as a new entry there. The scene the panel is shown in decides the wait, and
 * MissionSSSS::Train decides which scene is loaded. The caption tests need no scenes and use the
 * plain fixture.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RunUiFixture.h"
#include "engine/core/SceneManager.h"
#include "menus/LoadingRotation_QLMTONE.h"
#include "menus/loadingText.h"
#include "tests/support/CaseNames.h"

namespace run_ui_test {
namespace {

// The scene list as the game has it; each scene holds a hidden loading panel, and every build
// is noted so a reload of the same scene shows.
class LoadingPanel : public RunUiTest {
  protected:
    LoadingPanel() {
        const std::vector<std::string> names = {"Splash", "MainMenu", "gamePlay", "gameplay T"};
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            dl::SceneManager::registerScene(i, names[i], [this, name = names[i]] {
                // The builder runs again for every load, so the list grows even when a scene
                // reloads itself, and loader then points at the panel of the newest build.
                built.push_back(name);
                dl::SceneObject& panel = dl::SceneObject::create("Loading");
                loader = &panel.addComponent<LoadingRotation_QLMTONE>();
                dl::SceneObject& spinner = dl::SceneObject::create("Spinner");
                spinner.transform().setParent(&panel.transform(), false);
                loader->LoadinBg = &spinner;
                // Hidden last, once the spinner is wired, so the later activation finds the panel
                // complete.
                panel.setActive(false);
            });
    }
    void openIn(const std::string& scene) {
        engine.startScene(scene);
        // Starting the scene has already noted one build; it is dropped so that what follows is
        // the panel's own loading.
        built.clear();
        loader->object().setActive(true);  // the panel is shown
    }

    std::vector<std::string> built;
    dl::Ref<LoadingRotation_QLMTONE> loader;
};

struct LoadCase {
    const char* what;
    const char* from;
    int train;
    double wait;
    const char* loads;
};

class LoadingWaits : public LoadingPanel, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingWaits, LoadsTheRunSceneAfterTheWaitOfTheSceneItIsShownIn) {
    const LoadCase& c = GetParam();
    MissionSSSS::Train = c.train;
    openIn(c.from);
    // Looks 0.1 s before and 0.1 s after the wait, for example at 9.9 s and 10.1 s. Comparing the
    // whole list also proves that exactly one load took place.
    engine.runSeconds(c.wait - 0.1);
    EXPECT_TRUE(built.empty());
    engine.runSeconds(0.2);
    EXPECT_EQ(built, (std::vector<std::string>{c.loads}));
}

// From the menu the wait is 10 s, from either run scene 3 s. Only a Train value of exactly 1 leads
// to the training scene: 2 loads the ordinary run, even from within training.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadingWaits,
    ::testing::Values(LoadCase{"MenuToARun", "MainMenu", 0, 10.0, "gamePlay"},
                      LoadCase{"MenuToTraining", "MainMenu", 1, 10.0, "gameplay T"},
                      LoadCase{"RestartARun", "gamePlay", 0, 3.0, "gamePlay"},
                      LoadCase{"RestartTraining", "gameplay T", 1, 3.0, "gameplay T"},
                      LoadCase{"OtherFlagIsARun", "gameplay T", 2, 3.0, "gamePlay"}),
    dl::test::byWhat);

TEST_F(LoadingPanel, NothingIsLoadedFromTheSplashScene) {
    openIn("Splash");
    // Longer than the longest wait of 10 s, so a load that was merely slow would have shown.
    engine.runSeconds(12.0);
    EXPECT_TRUE(built.empty());
}

TEST_F(LoadingPanel, TheSpinnerTurnsTenDegreesPerFrame) {
    openIn("gamePlay");
    engine.runFrames(3);
    const dl::Vec3 euler = dl::toEulerDegrees(loader->LoadinBg->transform().localRotation());
    // Three turns make -30 degrees, which may be reported as -30 or as 330; adding 360 and taking
    // the remainder brings both to 330.
    EXPECT_NEAR(std::fmod(euler.z + 360.f, 360.f), 330.f, 1e-3f);  // -30 degrees
}

TEST_F(RunUiTest, LoadingCaptionStepsFiveFramesPerSecondAndWraps) {
    auto& caption = object("Caption").addComponent<loadingText>();
    caption.loading = &label("CaptionLabel");
    caption.TextArray = {"Loading.", "Loading..", "Loading..."};
    std::vector<std::string> shown;
    for (int f = 0; f < 60; ++f) {
        engine.runFrames(1);
        // Only changes are recorded, so the size of the list counts caption steps over the 60
        // frames and not frames.
        if (shown.empty() || shown.back() != caption.loading->text())
            shown.push_back(caption.loading->text());
    }
    // About five changes a second (the middle frame shows longest, the index being rounded);
    // after the last frame it starts again from the first.
    EXPECT_GE(shown.size(), 5u);
    EXPECT_LE(shown.size(), 8u);
    EXPECT_EQ(shown[0], "Loading.");
    EXPECT_EQ(shown[1], "Loading..");
    EXPECT_EQ(shown[2], "Loading...");
    EXPECT_EQ(shown[3], "Loading.");
}

TEST_F(RunUiTest, LoadingCaptionWithoutFramesShowsNothing) {
    auto& caption = object("Caption").addComponent<loadingText>();
    caption.loading = &label("CaptionLabel");
    // First an empty list, then a single caption, both with a negative speed: neither may lead to
    // an index outside the list, and the single caption has to appear.
    caption.speed = -5.f;
    engine.runFrames(10);
    caption.TextArray = {"A"};
    caption.speed = -5.f;
    engine.runFrames(10);
    EXPECT_EQ(caption.loading->text(), "A");
}

}  // namespace
}  // namespace run_ui_test
