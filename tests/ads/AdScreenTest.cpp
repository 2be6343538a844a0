// What the simulated ads do to the game around them: a full-screen ad holds time and sound and
// takes the input, gives back exactly what was there, never leaves the game stuck and never
// stacks on another; banners are strips of the reference height.
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Records what the game sees of the back key and the pointer, frame by frame.
struct InputProbe : dl::Behaviour {
    // Each counter goes up by at most one a frame, because the input queries yield true or false
    // for the current frame.
    int backDowns = 0, backUps = 0, pointerDowns = 0, pointerUps = 0;
    void onFrame() override {
        backDowns += dl::Input::keyDown(dl::Key::Escape);
        backUps += dl::Input::keyUp(dl::Key::Escape);
        pointerDowns += dl::Input::pointerDown();
        pointerUps += dl::Input::pointerUp();
    }
};

class AdScreenTest : public AdsTest {
  protected:
    // The probe lives in the scene like any game object, so it sees the input that game code would
    // see.
    AdScreenTest() { probe = &dl::SceneObject::create("Probe").addComponent<InputProbe>(); }

    // Returns whether the ad was accepted. The key stands for the owner, which dismiss must match,
    // and closedCount records each run of the closed callback.
    bool openPicture(const std::string& key = "test") {
        dl::FullScreenAd ad;
        ad.key = key;
        ad.caption = "Interstitial";
        ad.placement = "test-placement";
        ad.closed = [this](bool) { ++closedCount; };
        return screen().open(std::move(ad));
    }
    dl::Vec2 closeButtonCentre() {
        dl::Selectable* close = dl::UiSubsystem::findActiveControl("CloseAd");
        // (-1, -1) lies off the screen, so a missing button makes a later tap miss instead of
        // hitting something else.
        return close ? close->screenRect().center() : dl::Vec2{-1.f, -1.f};
    }

    InputProbe* probe = nullptr;
    int closedCount = 0;
};

TEST_F(AdScreenTest, AFullScreenAdHoldsGameTimeAndSoundAndGivesBackTheScaleTheGameAskedFor) {
    // The last two rows change the scale while the ad is up. With {1, 0, 0} the game pauses under
    // the ad and must stay paused after it; with {0, 1, 1} it resumes under the ad and must run
    // afterwards, not fall back to the 0 from before.
    const struct {
        float before;
        float setDuringAd;  // < 0: none
        float after;
    } cases[] = {{1.f, -1.f, 1.f}, {0.f, -1.f, 0.f}, {0.5f, -1.f, 0.5f}, {1.f, 0.f, 0.f},
                 {0.f, 1.f, 1.f}};
    for (const auto& c : cases) {
        dl::Time::setTimeScale(c.before);
        frames(1);
        ASSERT_TRUE(openPicture());
        const float gameTime = dl::Time::time();
        frames(10);
        EXPECT_EQ(dl::Time::timeScale(), 0.f);
        EXPECT_EQ(dl::Time::time(), gameTime) << "game time stands still";
        EXPECT_TRUE(silent->paused());
        if (c.setDuringAd >= 0.f) dl::Time::setTimeScale(c.setDuringAd);
        // The new scale must not show yet: the ad keeps time at 0 until it closes.
        EXPECT_EQ(dl::Time::timeScale(), 0.f);
        ASSERT_TRUE(click("CloseAd"));
        EXPECT_EQ(dl::Time::timeScale(), c.after) << c.before << " " << c.setDuringAd;
        EXPECT_FALSE(silent->paused());
    }
    // One callback per case, so no close was reported twice or lost.
    EXPECT_EQ(closedCount, 5);
}

TEST_F(AdScreenTest, TheBackKeyClosesTheAdAndNeitherOfItsEdgesReachesTheGame) {
    ASSERT_TRUE(openPicture());
    key(dl::Key::Escape, true);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(closedCount, 1);
    // The ad is already gone when this release arrives, so hiding input only while an ad is open
    // would let it through.
    key(dl::Key::Escape, false);
    frames(1);
    EXPECT_EQ(probe->backDowns + probe->backUps, 0);
    // The next press is the game's again.
    key(dl::Key::Escape, true);
    key(dl::Key::Escape, false);
    EXPECT_EQ(probe->backDowns, 1);
    EXPECT_EQ(probe->backUps, 1);
}

// Covers the opposite order to the test above: the key is already down when the ad opens, so the
// ad gets a release without a press.
TEST_F(AdScreenTest, ABackKeyReleasedUnderTheAdClosesItWithoutReachingTheGame) {
    key(dl::Key::Escape, true);  // the game sees the press that opens the ad...
    ASSERT_TRUE(openPicture());
    key(dl::Key::Escape, false);  // ...but not its release, which closes the ad
    frames(1);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(probe->backDowns, 1);
    EXPECT_EQ(probe->backUps, 0);
}

TEST_F(AdScreenTest, TheTapThatClosesTheAdIsHiddenFromTheGame) {
    ASSERT_TRUE(openPicture());
    frames(1);
    // Read while the button still exists; the same spot is tapped again after the ad has closed.
    const dl::Vec2 at = closeButtonCentre();
    input.push(dl::InputEvent::pointer(dl::InputEventType::PointerDown, at));
    frames(1);
    // Press and release go into separate frames, so the probe could count either one if it leaked.
    input.push(dl::InputEvent::pointer(dl::InputEventType::PointerUp, at));
    frames(2);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(probe->pointerDowns + probe->pointerUps, 0);
    // A fresh press at the same spot must count, which shows that the hiding ends with the tap
    // that closed the ad.
    input.push(dl::InputEvent::pointer(dl::InputEventType::PointerDown, at));
    frames(1);
    EXPECT_EQ(probe->pointerDowns, 1);
}

TEST_F(AdScreenTest, OnlyOneFullScreenAdIsOpenAtATime) {
    ASSERT_TRUE(openPicture("first"));
    EXPECT_FALSE(openPicture("second"));
    // The refused ad is not counted as shown.
    EXPECT_EQ(screen().shownCount(dl::AdFormat::Interstitial), 1);
    // The key does not match the open ad's "first", so this must change nothing.
    screen().dismiss("second");
    EXPECT_TRUE(screen().isOpen()) << "only the network that owns the open ad can take it down";

    // Through the managers: the secondary network reports the show it could not make.
    makeManagers();
    seconds(1.1);
    // Clears the ad opened by hand, so that the interstitial on the next line can take the screen
    // and block the rewarded video after it.
    ASSERT_TRUE(click("CloseAd"));
    fb->ShowInterstitial();
    zentri->ShowRewardedZentriADS();
    frames(1);
    EXPECT_TRUE(dl::Log::contains("Failed"));
    EXPECT_TRUE(secondary().isReady("rewardedVideo")) << "not used up by a show that did not happen";
    EXPECT_EQ(screen().shownCount(dl::AdFormat::RewardedVideo), 0);
}

TEST_F(AdScreenTest, AnAdWhosePictureIsTakenAwayClosesSoTimeIsNotLeftHeld) {
    ASSERT_TRUE(openPicture());
    // Destroys the canvas behind the ad's back, as a scene cleanup might; the close button goes
    // with it, so the ad has to notice by itself.
    dl::SceneObject::destroy(dl::SceneObject::find("AdCanvas"));
    frames(2);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_TRUE(openPicture()) << "the screen builds its canvas again";
}

TEST_F(AdScreenTest, BannersAreStripsOfTheReferenceHeightAcrossTheTopAndBeneathAFullScreenAd) {
    // A fixed screen size makes the expected pixel heights below computable.
    input.setScreenSize(720, 1280);
    makeManagers();
    fb->LoadBanner();
    // Opened between the two banner loads, so the second strip is requested while the ad is
    // already up and creation order alone cannot put it beneath.
    ASSERT_TRUE(openPicture());
    fb->LoadBanner2();
    seconds(1.1);
    dl::SceneObject* strips = dl::SceneObject::find("AdBanners");
    ASSERT_TRUE(strips && strips->childCount() == 2);
    const float scale = 1280.f / dl::AdScreen::kReferenceHeight;
    const float heights[] = {50.f * scale, 90.f * scale};
    for (std::size_t i = 0; i < 2; ++i) {
        dl::Rect r = strips->childObject(i).getComponent<dl::RectLayout>()->screenRect();
        EXPECT_NEAR(r.height(), heights[i], 0.01f);
        // y grows upwards, so a top edge at 1280 means the strip touches the top of the screen;
        // both strips start there and overlap.
        EXPECT_NEAR(r.max.y, 1280.f, 0.01f);
        EXPECT_NEAR(r.width(), 720.f, 0.01f);
    }
    // Drawn back to front: both strips come before the full-screen ad.
    std::vector<dl::RectLayout*> order = dl::UiSubsystem::drawOrder();
    // Gives the position in the draw order, or order.size() for an element that is not drawn.
    auto indexOf = [&](const dl::SceneObject& o) {
        return std::find(order.begin(), order.end(), o.getComponent<dl::RectLayout>()) -
               order.begin();
    };
    EXPECT_LT(indexOf(strips->childObject(1)), indexOf(*dl::SceneObject::find("AdOverlay")));
}

TEST_F(AdScreenTest, AdsStayOnTheScreenAcrossSceneLoads) {
    // The next scene builds nothing, so whatever is still there after the load was carried over.
    dl::SceneManager::registerScene(40, "AdsNextScene", [] {});
    makeManagers();
    fb->LoadBanner();
    seconds(1.1);
    dl::SceneManager::loadScene("AdsNextScene");
    frames(2);
    EXPECT_TRUE(primary().bannerShown(fb->adView));
    // Compares pointers: the managers must be the same objects as before the load, not new ones
    // made in their place.
    EXPECT_EQ(FBADsManagertwo::Instance.get(), fb);
    EXPECT_EQ(AdsManagerN::Instance.get(), zentri);
}

}  // namespace
}  // namespace ads_test
