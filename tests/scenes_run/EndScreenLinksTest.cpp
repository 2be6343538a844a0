// The end screen's icon buttons: rate, share and the publisher's other games.
#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/NullPlatformServices.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/IngameUiControlQLMTOne.h"

namespace {

// Puts a recording platform in place of the real services, so the buttons' effects can be read
// from sharedTexts and openedUrls.
class EndScreenLinks : public RunSceneFixture {
  protected:
    EndScreenLinks() { dl::Platform::setServices(&platform); }
    // Runs before the platform member is destroyed, so the global pointer never outlives the
    // object it points to.
    ~EndScreenLinks() override { dl::Platform::setServices(nullptr); }

    // A run of 1234 that ends; the end screen counts up and shows its buttons.
    void finishARun() {
        open("gamePlay");
        tapStart();
        // The fraction matters: 1233.6 has to be rounded to give the 1234 in the shared text, as
        // cutting it off would give 1233.
        hud().inGameDistance = 1233.6f;
        hud().ContinueScreen();
        hud().GameEnd();
        // Stops as soon as the share button is active, after 300 frames at most. On a timeout it
        // ends silently, and the caller's first click assertion reports the failure.
        for (int i = 0; i < 300 && !dl::UiSubsystem::findActiveControl("FbShare"); ++i)
            runFrames(1);
    }
    // Null covers both a missing notice and one hidden by itself or a parent, so the tests can
    // treat null as "not on screen".
    dl::Text* notice() const {
        dl::SceneObject* o = dl::SceneObject::find("ShareNotice");
        return o && o->activeInHierarchy() ? o->getComponent<dl::Text>() : nullptr;
    }

    dl::NullPlatformServices platform;
};

TEST_F(EndScreenLinks, ShareHandsTheBestDistanceOnAndSaysWhereItWent) {
    finishARun();
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("FbShare"));
    runFrames(1);
    ASSERT_EQ(platform.sharedTexts.size(), 1u);
    EXPECT_EQ(platform.sharedTexts[0], "I ran 1234 m in Dashline! Can you beat that?");
    ASSERT_NE(notice(), nullptr) << "a desktop copies it and says so";
    EXPECT_EQ(notice()->text(), "SCORE COPIED TO THE CLIPBOARD");
    runSeconds(3.0);
    EXPECT_EQ(notice(), nullptr) << "the notice goes after a few seconds";
}

TEST_F(EndScreenLinks, TheStarRatesTheGameAndTheHeartShowsThePublishersGames) {
    finishARun();
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("LeaderBoard"));
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("FbLike"));
    runFrames(1);
    // Compares the whole list, so the order of the two taps counts and an extra opened address
    // fails the test.
    EXPECT_EQ(platform.openedUrls,
              (std::vector<std::string>{"market://details?id=" + dl::Platform::storeIdentifier,
                                        "market://search?q=pub:Varnook"}));
}

}  // namespace
