// The run's ad points against the two managers on the simulated networks: made only on Android,
// with the networks taking turns at the pause menu and, on their own turn, at the end screen.
#include <memory>
#include <string>
#include <vector>

#include "RunUiFixture.h"
#include "ads/AdIdentifiers.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/ui/UiSubsystem.h"
#include "scenes/ads/AdManagerObjects.h"

namespace run_ui_test {
namespace {

using Lines = std::vector<std::string>;

class AdPoints : public HudTest {
  protected:
    AdPoints() {
        engine.addSubsystem(ui);
        engine.addSubsystem(ads);
        end = &hud->GameEndMenuParent->addComponent<GameEnd>();
        end->buttonGroup = &object("Buttons");
        dl::ensureAdManagers();
    }

    // The start dialog closes once the networks have had their delay.
    void startWithAdsReady() {
        startRunning();
        engine.runSeconds(1.1);
    }
    // The placement of the full-screen ad open now ("" when none), closing it.
    std::string takeFullScreenAd() {
        const dl::FullScreenAd* open = ads.screen().openAd();
        std::string placement = open ? open->placement : "";
        if (open) ads.screen().close();
        return placement;
    }
    std::string pauseAndResume() {
        hud->OnButtonClick("Pause");
        std::string shown = takeFullScreenAd();
        engine.runSeconds(1.1);
        hud->OnButtonClick("Resume");
        engine.runSeconds(1.1);
        return shown;
    }
    std::string endScreenAd() {
        hud->GameEnd();
        for (int f = 0; f < 600 && end->currentState != GameEnd::endMenuStates::none; ++f)
            engine.runFrames(1);
        engine.runSeconds(1.5);
        return takeFullScreenAd();
    }
    bool banner1() { return ads.primary().bannerShown(FBADsManagertwo::Instance->adView); }
    bool banner2() { return ads.primary().bannerShown(FBADsManagertwo::Instance->adView2); }
    bool zentriBanner() { return ads.secondary().bannerShown(); }

    dl::UiSubsystem ui{&input};
    dl::SimulatedAdNetworks ads{simulatedAdAccounts()};
    GameEnd* end = nullptr;
    const AdIdentifiers& ids = AdIdentifiers::build();
};

TEST_F(AdPoints, OffAndroidNoAdPointCallsAManager) {
    startWithAdsReady();
    pauseAndResume();
    endScreenAd();
    hud->OnButtonClick("Home");
    engine.runSeconds(1.5);
    EXPECT_FALSE(banner1() || banner2() || zentriBanner());
    EXPECT_EQ(ads.screen().shownCount(dl::AdFormat::Interstitial), 0);
    EXPECT_FALSE(IngameUiControlQLMTOne::IsFbshowwp);
    EXPECT_FALSE(GameEnd::IsFbshoww);
    EXPECT_TRUE(dl::Log::contains("SBB DP") && dl::Log::contains("SBB DF"));
}

TEST_F(AdPoints, PausesTakeTurnsBetweenTheNetworksStartingWithThePrimary) {
    dl::Platform::setActsAsAndroid(true);
    startWithAdsReady();
    Lines shown;
    for (int i = 0; i < 4; ++i) shown.push_back(pauseAndResume());
    // The third pause finds the primary interstitial used: that show only requests a new one,
    // which the fifth pause would show.
    EXPECT_EQ(shown, (Lines{ids.Interstitial_ID, "IntersID", "", "IntersID"}));
    EXPECT_EQ(std::count(dl::Log::lines().begin(), dl::Log::lines().end(),
                         "Interstitial Ad not loaded!"),
              1);
}

TEST_F(AdPoints, PauseShowsBannerTwoAndResumeSwapsItForTheSecondaryBanner) {
    dl::Platform::setActsAsAndroid(true);
    startWithAdsReady();
    EXPECT_FALSE(zentriBanner()) << "not ready yet when the start dialog closed";
    hud->OnButtonClick("Pause");
    takeFullScreenAd();
    engine.runSeconds(1.1);
    EXPECT_TRUE(banner2());
    EXPECT_EQ(dl::Time::timeScale(), 0.f) << "the run stays paused after the ad";
    hud->OnButtonClick("Resume");
    EXPECT_FALSE(banner2());
    EXPECT_TRUE(zentriBanner());
    hud->OnButtonClick("Pause");
    EXPECT_FALSE(zentriBanner());
}

TEST_F(AdPoints, HomeSwapsBannerTwoForBannerOne) {
    dl::Platform::setActsAsAndroid(true);
    startWithAdsReady();
    hud->OnButtonClick("Pause");
    takeFullScreenAd();
    engine.runSeconds(1.1);
    hud->OnButtonClick("Home");
    engine.runSeconds(1.1);
    EXPECT_FALSE(banner2());
    EXPECT_TRUE(banner1());
    EXPECT_TRUE(dl::Log::contains("BBB BM"));
}

TEST_F(AdPoints, TheEndScreenShowsBannerTwoAndAlternatesItsOwnWayFromThePause) {
    dl::Platform::setActsAsAndroid(true);
    startWithAdsReady();
    hud->OnButtonClick("Pause");  // the pause's turn goes to the secondary network next...
    takeFullScreenAd();
    hud->OnButtonClick("Resume");
    // ...while the end screen's first turn is still the primary's, whose interstitial the
    // pause has used: this show only requests a new one.
    EXPECT_EQ(endScreenAd(), "");
    EXPECT_TRUE(GameEnd::IsFbshoww);
    engine.runSeconds(1.1);
    EXPECT_TRUE(banner2());
    EXPECT_FALSE(zentriBanner());
    end->Show_video();  // the next end screen
    EXPECT_EQ(takeFullScreenAd(), "video");
    EXPECT_FALSE(GameEnd::IsFbshoww);
}

using NoAdManagers = HudTest;

TEST_F(NoAdManagers, OnAndroidThePauseStillWorksWhileNoManagerIsThere) {
    dl::Platform::setActsAsAndroid(true);
    startRunning();
    hud->OnButtonClick("Pause");
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(hud->ResumeMenuParent));
    hud->OnButtonClick("Resume");
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace run_ui_test
