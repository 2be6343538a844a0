// The secondary manager: it shows only what its network has ready, and grants nothing.
#include "engine/ads/AdNetworks.h"
#include "engine/ads/SecondaryAdNetwork.h"
#include "engine/store/Prefs.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Lines = std::vector<std::string>;

// The managers have had their first frame when a test body begins, so the network is initialised
// but its placements are still within their delay.
class SecondaryManager : public AdsTest {
  protected:
    SecondaryManager() { makeManagers(); }
};

TEST_F(SecondaryManager, NothingShowsBeforeTheNetworkHasAPlacementReady) {
    EXPECT_TRUE(secondary().isInitialized());
    // Lines from the setup are dropped so that the emptiness check covers just the calls below.
    dl::Log::clear();
    zentri->ShowZentriADS();
    zentri->showZentri();
    zentri->showZentriInterstitial();
    zentri->showZentriInterstitial2();
    zentri->showZentriBanner();
    zentri->HideZentriBanner();
    frames(2);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_FALSE(secondary().bannerShown());
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty log.
    EXPECT_TRUE(dl::Log::lines().empty()) << "skipped silently: " << dl::Log::lines().front();
    // The rewarded show is the one call here that reports a placement that is not ready; the six
    // above stay silent.
    zentri->ShowRewardedZentriADS();
    EXPECT_EQ(dl::Log::lines(), (Lines{"ZentriAD Failed to Fetch"}));
}

TEST_F(SecondaryManager, APlacementIsReadyAfterTheDelayAndAgainAfterEachShow) {
    seconds(1.1);
    for (const char* p : {"video", "BannerID", "IntersID", "IntersID2", "rewardedVideo"})
        EXPECT_TRUE(secondary().isReady(p)) << p;
    zentri->showZentriInterstitial();
    ASSERT_TRUE(screen().isOpen());
    // Showing uses up the readiness at once. Closing does not bring it back, so the next show is
    // skipped until another delay has run, and the screen counts two shows from three calls.
    EXPECT_FALSE(secondary().isReady("IntersID"));
    ASSERT_TRUE(click("CloseAd"));
    zentri->showZentriInterstitial();
    EXPECT_FALSE(screen().isOpen()) << "not ready again yet";
    seconds(1.1);
    zentri->showZentriInterstitial();
    EXPECT_TRUE(screen().isOpen());
    EXPECT_EQ(screen().shownCount(dl::AdFormat::Interstitial), 2);
}

TEST_F(SecondaryManager, TheBannerShowsAtTheTopAndHidesWithoutBeingDestroyed) {
    seconds(1.1);
    zentri->showZentriBanner();
    EXPECT_TRUE(secondary().bannerShown());
    zentri->HideZentriBanner();
    EXPECT_FALSE(secondary().bannerShown());
    EXPECT_TRUE(secondary().isReady("BannerID")) << "kept for the next show";
    zentri->showZentriBanner();
    EXPECT_TRUE(secondary().bannerShown());
}

TEST_F(SecondaryManager, ARewardedVideoWatchedToTheEndLogsItsResultAndGrantsNothing) {
    // A known balance is stored first, so a reward paid by mistake would show as something other
    // than 120.
    dl::Prefs::setInt("TotalCoins", 120);
    seconds(1.1);
    zentri->ShowRewardedZentriADS();
    ASSERT_TRUE(screen().isOpen());
    // Runs 0.1 seconds past the video's length, so that the close counts as finished and not as
    // skipped.
    seconds(networks().settings().videoSeconds + 0.1);
    ASSERT_TRUE(click("CloseAd"));
    frames(1);
    // The filter is case-sensitive. "Watched full Video" is picked up through the "Finished" at
    // its end, while the last line matches on the lower-case "watched".
    EXPECT_EQ(linesWith({"Finished", "watched"}),
              (Lines{"Finished", "Watched full Video . Result was :: Finished",
                     "Rewarded video watched to the end; no reward is granted"}));
    EXPECT_EQ(dl::Prefs::getInt("TotalCoins", 0), 120);
    EXPECT_EQ(screen().shownCount(dl::AdFormat::RewardedVideo), 1);
}

TEST_F(SecondaryManager, ARewardedVideoClosedEarlyIsSkipped) {
    seconds(1.1);
    zentri->ShowRewardedZentriADS();
    // One second is less than the video's length, so the same close button now yields Skipped.
    seconds(1.0);
    ASSERT_TRUE(click("CloseAd"));
    EXPECT_EQ(linesWith({"Skipped"}), (Lines{"Skipped", "No award given. Result was :: Skipped"}));
}

TEST_F(SecondaryManager, StartSetsTheTimeScaleToOneAndInitialisesOnce) {
    // A zero scale stands in for a paused game. The later manager's start must lift it, and its
    // different identifier must not initialise the network a second time.
    dl::Time::setTimeScale(0.f);
    dl::SceneObject::create("Later").addComponent<AdsManagerN>()._zentriid = "another-game";
    frames(1);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_NE(AdsManagerN::Instance.get(), zentri);
    EXPECT_TRUE(dl::Log::lines().empty()) << "the network was already initialised";
}

using NoManagers = AdsTest;

TEST_F(NoManagers, WithoutAGameIdentifierTheSecondaryNetworkIsNotInitialised) {
    // The component is added by hand with its identifier left at the default, and after the usual
    // delay no placement may have become ready.
    dl::SceneObject::create("NoId").addComponent<AdsManagerN>();
    seconds(1.1);
    EXPECT_FALSE(secondary().isInitialized());
    EXPECT_FALSE(secondary().isReady("video"));
    EXPECT_TRUE(dl::Log::contains("secondary network: no game identifier; not initialised"));
}

// The manager against a network whose readiness the test decides.
class ScriptedSecondaryNetwork final : public dl::SecondaryAdNetwork {
  public:
    void initialize(const std::string&) override {}
    // Reports itself initialised from the beginning, so readiness is the only condition the test
    // varies.
    bool isInitialized() const override { return true; }
    bool isReady() const override { return ready; }
    bool isReady(const std::string&) const override { return ready; }
    void show() override { calls.push_back("show"); }
    void show(const std::string& p, dl::ShowOptions) override { calls.push_back("show " + p); }
    void setBannerPosition(dl::BannerAnchor) override { calls.push_back("position"); }
    void showBanner(const std::string& p) override { calls.push_back("banner " + p); }
    // Records which kind of hide was asked for, so a manager that began to destroy its banner
    // would change the expected list.
    void hideBanner(bool destroy) override { calls.push_back(destroy ? "destroy" : "hide"); }

    bool ready = false;
    std::vector<std::string> calls;
};

TEST_F(SecondaryManager, TheBannerIsHiddenOnlyWhileItsPlacementIsReady) {
    // This network lives on the test's stack and is installed by address, so it must be taken out
    // again before the test returns.
    ScriptedSecondaryNetwork scripted;
    dl::AdNetworks::install(&primary(), &scripted);
    zentri->HideZentriBanner();
    EXPECT_TRUE(scripted.calls.empty());
    scripted.ready = true;
    zentri->showZentriBanner();
    zentri->HideZentriBanner();
    zentri->ShowZentriADS();
    // The position has to come before the banner, and the hide must be the kind that keeps it. The
    // calls made while nothing was ready left no entry.
    EXPECT_EQ(scripted.calls, (Lines{"position", "banner BannerID", "hide", "show"}));
    // Puts the fixture's network back before the scripted one is destroyed, since the fixture's
    // destructor shuts the engine down later. The checks above are EXPECTs, so this line is
    // reached even when one of them fails.
    dl::AdNetworks::install(&primary(), &secondary());
}

}  // namespace
}  // namespace ads_test
