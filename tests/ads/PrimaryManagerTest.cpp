// The primary manager against the simulated primary network: what it requests and shows, the
// lines it logs, and that every ad object it makes is released.
#include "engine/ui/RectLayout.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using dl::AdPosition;
using Lines = std::vector<std::string>;

// The constructor body runs makeManagers, so each test starts one frame after both managers were
// made. The full-screen requests are already out by then but nothing has loaded, which is why
// tests that need a loaded ad first run 1.1 simulated seconds.
class PrimaryManager : public AdsTest {
  protected:
    PrimaryManager() { makeManagers(); }
    // Copies the ordinary accounts and sets the fail rate to 1, so that a load fails by rule and
    // not by chance, with an error text the log checks can match exactly.
    static dl::SimulatedAdSettings failing() {
        dl::SimulatedAdSettings s = simulatedAdAccounts();
        s.failRate = 1.f;
        s.errorText = "No fill";
        return s;
    }
};

TEST_F(PrimaryManager, StartRequestsTheThreeFullScreenAdsOnceAProcess) {
    EXPECT_EQ(primary().liveAds(), 3u) << "two interstitials and the rewarded video, no banner";
    seconds(1.1);
    EXPECT_EQ(linesWith({"loaded."}), (Lines{"Interstitial ad loaded.", "Interstitial2 ad loaded.",
                                             "RewardedVideo ad loaded."}));
    EXPECT_TRUE(fb->isLoadedInt && fb->isLoadedInt2 && fb->isLoadedR);

    // A later manager (a scene holding one loaded again) takes over but requests nothing.
    dl::SceneObject::create("Second").addComponent<FBADsManagertwo>();
    // The added component needs one frame to start. Had it requested ads as the first manager did,
    // the live count below would rise above 3.
    frames(1);
    EXPECT_NE(FBADsManagertwo::Instance.get(), fb);
    EXPECT_EQ(primary().liveAds(), 3u);
}

TEST_F(PrimaryManager, AShowBeforeTheLoadOnlyRequestsAndReleasesTheOldAd) {
    // The id is kept from before the call, because the show puts the new request's id in the same
    // field.
    const auto first = fb->interstitialAd;
    fb->ShowInterstitial();
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(count("Interstitial Ad not loaded!"), 1);
    EXPECT_NE(fb->interstitialAd, first) << "a new interstitial was requested";
    EXPECT_EQ(primary().liveAds(), 3u) << "the one it replaced was disposed";
    // The replacement has its own loading delay, so the wait starts over before the second show
    // can succeed.
    seconds(1.1);
    fb->ShowInterstitial();
    EXPECT_TRUE(screen().isOpen());
}

TEST_F(PrimaryManager, TwoShowsAfterOneLoadShowOnceAndTheThirdShowsTheNextAd) {
    seconds(1.1);
    fb->ShowInterstitial();
    ASSERT_TRUE(screen().isOpen());
    EXPECT_EQ(count("Interstitial ad logged impression."), 1);
    ASSERT_TRUE(click("CloseAd"));
    EXPECT_EQ(count("Interstitial ad did close."), 1);
    // Three ads were live after the start. Closing disposes the interstitial without requesting
    // another, which leaves the second interstitial and the rewarded video.
    EXPECT_EQ(primary().liveAds(), 2u) << "the closed interstitial was disposed";

    // With no ad held, this show only logs and requests. That request is what the third show
    // presents after the delay.
    fb->ShowInterstitial();
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(count("Interstitial Ad not loaded!"), 1);
    seconds(1.1);
    fb->ShowInterstitial();
    EXPECT_TRUE(screen().isOpen());
    EXPECT_EQ(screen().shownCount(dl::AdFormat::Interstitial), 2);
}

// One row per show method. The member function pointer lets a single loop run the same show,
// close, show sequence on each ad.
struct FullScreenLines {
    void (FBADsManagertwo::*show)();
    const char* impression;
    const char* closed;
    const char* notLoaded;
};

TEST_F(PrimaryManager, EachFullScreenAdHasItsOwnLines) {
    seconds(1.1);
    FBADsManagertwo& manager = *fb;
    const FullScreenLines cases[] = {
        {&FBADsManagertwo::ShowInterstitial2, "Interstitial2 ad logged impression.",
         "Interstitial2 ad did close.", "Interstitial2 Ad not loaded!"},
        {&FBADsManagertwo::ShowRewardedVideo, "RewardedVideo ad logged impression.",
         "Rewarded video ad did close.", "Ad not loaded. Click load to request an ad."},
    };
    // The log is not cleared between rows, so the filter must pick out one ad's lines by their
    // exact texts. The first show gives the impression, the click gives the close, and the second
    // show finds nothing loaded and gives the third line.
    for (const FullScreenLines& c : cases) {
        (manager.*c.show)();
        ASSERT_TRUE(click("CloseAd")) << c.closed;
        (manager.*c.show)();
        EXPECT_EQ(linesWith({c.impression, c.closed, c.notLoaded}),
                  (Lines{c.impression, c.closed, c.notLoaded}));
    }
    // The loop called the rewarded show twice, but the second call only requested an ad, so the
    // screen has counted one.
    EXPECT_EQ(screen().shownCount(dl::AdFormat::RewardedVideo), 1);
}

TEST_F(PrimaryManager, ABannerShowsAtTheTopWhenLoadedAndLoadingItAgainReplacesIt) {
    fb->LoadBanner();
    const auto first = fb->adView;
    EXPECT_FALSE(primary().bannerShown(first)) << "not before it has loaded";
    seconds(1.1);
    EXPECT_TRUE(primary().bannerShown(first));
    EXPECT_EQ(linesWith({"Banner"}), (Lines{"Banner loaded.", "Banner logged impression."}));
    EXPECT_EQ(fb->currentAdViewPosition, AdPosition::Custom) << "showing records no position";

    // The old banner goes as soon as the new one is requested, not when it has loaded, so no
    // banner is on screen during the delay. Four live ads are the three full-screen ones and this
    // single banner.
    fb->LoadBanner();
    EXPECT_FALSE(primary().bannerShown(first)) << "the first banner was disposed first";
    EXPECT_EQ(primary().liveAds(), 4u);
    seconds(1.1);
    EXPECT_TRUE(primary().bannerShown(fb->adView));

    ASSERT_TRUE(click("BannerAd"));
    EXPECT_EQ(count("Banner clicked."), 1);
}

TEST_F(PrimaryManager, HidingWithoutABannerDoesNothingAndHidingReleasesIt) {
    // Neither banner has been requested yet, so both calls run with no ad to release and must
    // leave the count at 3.
    fb->HideBanner();
    fb->HideBanner2();
    EXPECT_EQ(primary().liveAds(), 3u);
    fb->LoadBanner2();
    seconds(1.1);
    const auto banner = fb->adView2;
    EXPECT_TRUE(primary().bannerShown(banner));
    fb->HideBanner2();
    // The count falls from 4 back to 3, which shows that hiding disposes the banner here and does
    // not merely take it off the screen. A later show needs a fresh load.
    EXPECT_EQ(primary().liveAds(), 3u);
    EXPECT_FALSE(primary().bannerShown(banner));
    EXPECT_EQ(fb->adView2, FBADsManagertwo::AdId::None);
}

TEST_F(PrimaryManager, APositionValueThatIsNoPositionChangesNothing) {
    fb->LoadBanner();
    seconds(1.1);
    fb->SetAdViewPosition(AdPosition::Bottom);
    EXPECT_EQ(fb->currentAdViewPosition, AdPosition::Bottom);
    // The casts make values outside the named positions. The first must leave the recorded Bottom
    // as it was, and the second must leave banner 2 at its initial Custom.
    fb->SetAdViewPosition(static_cast<AdPosition>(5));
    EXPECT_EQ(fb->currentAdViewPosition, AdPosition::Bottom);
    fb->SetAdViewPosition2(static_cast<AdPosition>(-1));
    EXPECT_EQ(fb->currentAdViewPosition2, AdPosition::Custom);
}

TEST_F(PrimaryManager, ARotationPutsTheFirstBannerBackAtItsRecordedPosition) {
    fb->LoadBanner();
    fb->LoadBanner2();
    seconds(1.1);
    // Both banners must have loaded before their strips are read. Child 0 is banner 1 and child 1
    // is banner 2, in the order they were asked for.
    dl::SceneObject* strips = dl::SceneObject::find("AdBanners");
    ASSERT_TRUE(strips && strips->childCount() == 2);
    auto offset = [&](std::size_t i) {
        return strips->childObject(i).getComponent<dl::RectLayout>()->anchoredPosition().y;
    };
    // A width greater than the height turns the portrait screen to landscape, and the manager
    // notices the change in the next frame.
    input.push(dl::InputEvent::screenSize(1280, 720));
    frames(1);
    // Banner 1's recorded position is still the initial custom one: 100 below the top. Banner 2
    // stays: banner 1 has just recorded the new orientation.
    EXPECT_EQ(offset(0), -100.f);
    EXPECT_EQ(offset(1), 0.f);
    EXPECT_EQ(fb->currentScreenOrientation, dl::ScreenOrientation::LandscapeLeft);
}

// The base constructor has already let the manager send its three requests under the ordinary
// settings. The failing ones are put in place only afterwards, so a test has to make a new request
// to meet them.
class FailingPrimaryNetwork : public PrimaryManager {
  protected:
    FailingPrimaryNetwork() { networks().settings() = failing(); }
};

TEST_F(FailingPrimaryNetwork, AFailedLoadIsLoggedWithTheErrorAndNeverRetriedOnItsOwn) {
    fb->ShowInterstitial();  // replaces the start's request with one that fails
    seconds(1.1);
    EXPECT_EQ(count("Interstitial ad failed to load with error: No fill"), 1);
    seconds(30.0);
    EXPECT_EQ(count("Interstitial ad failed to load with error: No fill"), 1);
    // The first show logged this line once and the failed request left nothing to present, so the
    // second show makes it two. It also replaces the failed ad, which keeps the live count at 3.
    fb->ShowInterstitial();
    EXPECT_EQ(count("Interstitial Ad not loaded!"), 2);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(primary().liveAds(), 3u);
}

TEST_F(PrimaryManager, APlacementTheAccountDoesNotHaveFailsToLoad) {
    // The placement is removed before the request is made. Only this id is affected, and the fail
    // rate stays as the accounts have it.
    networks().settings().missingPlacements.insert(fb->Banner_ID);
    fb->LoadBanner();
    seconds(1.1);
    EXPECT_EQ(count("Banner failed to load with error: Invalid placement \"" + fb->Banner_ID + "\""),
              1);
}

TEST_F(PrimaryManager, GoingAwayDisposesEveryAdItHoldsAndLogsEach) {
    seconds(1.1);
    fb->LoadBanner();
    fb->LoadBanner2();
    fb->ShowRewardedVideo();  // shown when the manager goes: it closes without a callback
    ASSERT_TRUE(screen().isOpen());
    // The fixture owns the networks, not the engine, so the live count and the screen can still be
    // read after the shutdown. Five ads were held, and the log must name them in this order, with
    // the same text for both banners.
    engine.shutdown();
    EXPECT_EQ(primary().liveAds(), 0u);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(linesWith({"was destroyed!"}),
              (Lines{"RewardedVideoAdTest was destroyed!", "InterstitialAdTest was destroyed!",
                     "InterstitialAd2Test was destroyed!", "AdViewTest was destroyed!",
                     "AdViewTest was destroyed!"}));
    EXPECT_EQ(count("Rewarded video ad did close."), 0);
    EXPECT_EQ(dl::Time::timeScale(), 1.f) << "the hold went with the ad";
}

}  // namespace
}  // namespace ads_test
