// The main menu's own controls: store links, ad requests, the sound switch, and the small
// control classes and the capture keys.
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "ads/AdIdentifiers.h"
#include "ads/FBADsManagertwo.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSubsystem.h"
#include "menus/MainMenu_QLmtone.h"
#include "menus/MarkIcon.h"
#include "menus/SwitchImageButton.h"
#include "menus/ToggleButton.h"
#include "menus/levelSelection_QLMTONE.h"
#include "menus/takeScreenShot.h"

namespace {

using dl::Prefs;
using Calls = std::vector<std::string>;

// Reads the effects of menu taps from outside the menu: the fake platform's opened links and
// captures, the ad networks, the audio state and the saved preferences.
class MenuControls : public MenuSceneFixture {
  protected:
    // The placement of the full-screen ad open now ("" when none), closing it as a player does.
    std::string takeAd() {
        // Off Android there are no networks, and that gives the same empty answer as having no ad
        // open.
        dl::SimulatedAdNetworks* ads = runtime_->ads();
        const dl::FullScreenAd* open = ads ? ads->screen().openAd() : nullptr;
        if (!open) return "";
        // Copied before the tap, because closing the ad may end the life of the object that `open`
        // points to.
        std::string placement = open->placement;
        tap("CloseAd");
        runFrames(1);
        return placement;
    }
    // The member pointer picks which of the manager's two banner ids to look up, and the id is
    // read at the time of the call. Use it only in tests that act as Android, since the networks
    // are dereferenced.
    bool bannerShown(dl::PrimaryAdId FBADsManagertwo::*view) {
        FBADsManagertwo* fb = FBADsManagertwo::Instance.get();
        return fb && runtime_->ads()->primary().bannerShown(fb->*view);
    }
    // "on" means that the button shows the texture of `image1`; every other texture reads as
    // "off".
    static std::string soundPicture() {
        return dl::SceneObject::find("Sound")->getComponent<dl::Image>()->sprite().texture ==
                       dl::SceneObject::find("Sound")->getComponent<SwitchImageButton>()->image1.texture
                   ? "on"
                   : "off";
    }
    static bool muted() { return dl::AudioSubsystem::current()->muted(); }
};

TEST_F(MenuControls, MoreAndReviewOpenTheStoreOncePerPress) {
    open();
    tap("More");
    tap("Review");
    tap("PrivacyPolicy");
    // Comparing the whole list also catches a handler that runs twice for one press, or links
    // opened in the wrong order.
    EXPECT_EQ(platform_.openedUrls,
              (Calls{"market://search?q=pub:Varnook",
                     "market://details?id=" + MainMenu_QLmtone::BundleIdentifier,
                     dl::Platform::privacyPolicyUrl}));
    EXPECT_EQ(shownScreens(), (Calls{"MainMenu", "TotalCoins"}));
}

TEST_F(MenuControls, OffAndroidTheMenusAskForNoAdAndPlayDoesNothing) {
    open();
    ASSERT_TRUE(dl::UiSubsystem::findActiveControl("MissionS1"));
    MainMenu_QLmtone& menu = *dl::SceneObject::find("MainMenu")->getComponent<MainMenu_QLmtone>();
    // Play goes straight to the handler instead of through a tap, and the screens must stay as
    // they were.
    menu.OnButtunClick("Play");
    runFrames(1);
    EXPECT_EQ(shownScreens(), (Calls{"MainMenu", "TotalCoins"}));
    tap("GameModeS");
    tap("Select");
    runSeconds(2.0);
    EXPECT_EQ(runtime_->ads(), nullptr);
    EXPECT_FALSE(shown("AdCanvas"));
    // The log is searched as well, since a request that showed nothing would leave the screen
    // checks above unchanged.
    for (const std::string& line : dl::Log::lines())
        EXPECT_EQ(line.find(" ad "), std::string::npos) << line;
}

// Against the simulated networks, which have every ad ready a second after the managers start.
TEST_F(MenuControls, OnAndroidEachMenuStepShowsItsAd) {
    actAsAndroid_ = true;
    open();
    runSeconds(1.1);
    EXPECT_TRUE(bannerShown(&FBADsManagertwo::adView)) << "the main menu's banner";
    const AdIdentifiers& ids = AdIdentifiers::build();
    // Each step adds one entry, an empty one when no ad came up, so positions in the list match
    // the steps: Play, MissionS1, MissionS2, Exit, GameModeS, Select.
    Calls shownAds;
    dl::SceneObject::find("MainMenu")->getComponent<MainMenu_QLmtone>()->OnButtunClick("Play");
    shownAds.push_back(takeAd());
    for (const char* step : {"MissionS1", "MissionS2", "Exit"}) {
        tap(step);
        shownAds.push_back(takeAd());
    }
    // Answers the exit question, so that the main menu's buttons can be used again.
    tap("No");
    tap("GameModeS");
    shownAds.push_back(takeAd());
    tap("Select");
    shownAds.push_back(takeAd());
    // The second mode button finds the second interstitial placement used by the first.
    EXPECT_EQ(shownAds, (Calls{ids.Interstitial_ID, "IntersID2", "", "video", ids.Interstitial_ID2,
                               "IntersID"}));
    // Banner 2 is requested by Select and needs its loading time before it can be seen.
    runSeconds(1.1);
    EXPECT_FALSE(bannerShown(&FBADsManagertwo::adView)) << "Select hides banner 1...";
    EXPECT_TRUE(bannerShown(&FBADsManagertwo::adView2)) << "...and brings banner 2";
}

TEST_F(MenuControls, TheSoundButtonMutesEverythingAndIsRememberedAcrossLaunches) {
    open();
    EXPECT_EQ(soundPicture(), "on");
    EXPECT_FALSE(muted());
    tap("Sound");
    EXPECT_EQ(soundPicture(), "off");
    EXPECT_TRUE(muted());
    // The fallback is the opposite of the expected value here and in the last check, so a key that
    // was never written fails the test.
    EXPECT_EQ(Prefs::getInt("SoundOn", 1), 0);

    // A new launch on the same saved progress, straight into a run, is silent too.
    runtime_.reset();
    open("gamePlay", [] {});
    EXPECT_TRUE(muted());
    // The button is built anew with the menu and must take its picture from the saved setting, not
    // start at "on".
    dl::SceneManager::loadScene("MainMenu");
    runFrames(2);
    EXPECT_EQ(soundPicture(), "off");
    tap("Sound");
    EXPECT_EQ(soundPicture(), "on");
    EXPECT_FALSE(muted());
    EXPECT_EQ(Prefs::getInt("SoundOn", 0), 1);
}

TEST_F(MenuControls, TheWorldButtonsNameTheChosenWorld) {
    open();
    tap("GameModeS");
    tap("Worlds");
    // Opening the list chooses nothing; the name stays empty until a world is tapped.
    EXPECT_FALSE(levelSelection_QLMTONE::levelName.has_value());
    tap("Level2");
    EXPECT_EQ(levelSelection_QLMTONE::levelName, "cityGameplay");
    tap("Back");
    tap("Level3");
    EXPECT_EQ(levelSelection_QLMTONE::levelName, "NightGameplay");
    tap("Back");
    tap("Level1");
    // The first world comes last, so its name has to replace an earlier choice. The spellings are
    // compared exactly, including their mixed case.
    EXPECT_EQ(levelSelection_QLMTONE::levelName, "GamePlay");
}

TEST_F(MenuControls, GSavesNumberedCapturesAndSStartsASeries) {
    // Starts the numbering at a known value. A capture uses the current number in its file name
    // and then raises it, so two presses write 0 and 1 and leave 2 saved.
    open("MainMenu", [] { Prefs::setInt("number", 0); });
    pressKey(static_cast<int>(dl::Key::G));
    pressKey(static_cast<int>(dl::Key::G));
    EXPECT_EQ(Prefs::getInt("number", 0), 2);
    ASSERT_EQ(platform_.screenshots.size(), 2u);
    EXPECT_NE(platform_.screenshots[0].find("ScreenShot-540X960-0.png"), std::string::npos);
    EXPECT_NE(platform_.screenshots[1].find("ScreenShot-540X960-1.png"), std::string::npos);
    EXPECT_EQ(platform_.width, takeScreenShot::kWidth);
    EXPECT_EQ(platform_.height, takeScreenShot::kHeight);
    pressKey(static_cast<int>(dl::Key::S));
    // The series has a delay: nothing is saved by 1.9 seconds, and exactly two captures have been
    // added by 3.1.
    runSeconds(1.9);
    EXPECT_EQ(platform_.screenshots.size(), 2u);
    runSeconds(1.2);
    EXPECT_EQ(platform_.screenshots.size(), 4u);
}

TEST_F(MenuControls, TheSmallControlClasses) {
    open();
    dl::SceneObject& o = dl::SceneObject::create("Switch");
    auto& picture = o.addComponent<dl::Image>();
    auto& images = o.addComponent<SwitchImageButton>();
    // The names only serve to tell which of the two sprites the image is showing.
    images.image1.name = "one";
    images.image2.name = "two";
    // One frame lets the component start, which puts the first picture on the image.
    runFrames(1);
    EXPECT_EQ(picture.sprite().name, "one");
    images.ChangeButtonImage();
    EXPECT_EQ(picture.sprite().name, "two");
    EXPECT_FALSE(images.on);
    images.ChangeButtonImage();
    EXPECT_EQ(picture.sprite().name, "one");
    EXPECT_TRUE(images.on);

    // Placed under the menu's UI root so that tap() can find it and deliver a real press.
    dl::SceneObject& toggleObject = dl::createUiObject("Toggle", dl::SceneObject::find("MenuUI"));
    auto& toggleImage = toggleObject.addComponent<dl::Image>();
    auto& toggle = toggleObject.addComponent<ToggleButton>();
    toggle.setImage(&toggleImage);
    toggle.setNormalColor({1.f, 1.f, 1.f, 1.f});
    toggle.setPressedColor({1.f, 0.f, 0.f, 1.f});
    runFrames(1);
    tap("Toggle");
    // The first tap turns it off, so a toggle starts out on. Off shows the normal colour, on the
    // pressed one.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggleImage.color(), toggle.normalColor());
    tap("Toggle");
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggleImage.color(), toggle.pressedColor());

    auto& icon = dl::SceneObject::create("Promo").addComponent<MarkIcon>();
    icon.IconID1 = "com.example.other";
    // The link is made from `IconID1` at the click, so setting the id after adding the component
    // is enough.
    icon.clickonIcon();
    EXPECT_EQ(platform_.openedUrls.back(), "market://details?id=com.example.other");
    icon.closethisIcon();
    // Closing only deactivates the icon's object; it still exists and can be inspected.
    EXPECT_FALSE(icon.object().activeSelf());
}

}  // namespace
