// The ad test panel: hidden until five quick taps, one button per handler, each reaching its
// manager's operation on any platform.
#include "ads/testttttt.h"
#include "engine/ui/UiElement.h"
#include "scenes/ads/AdTestPanel.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Builds the panel on a bare canvas with a stand-alone "Coins" element as the tap target, so no
// menu scene is needed. The managers are made first, ready for the buttons to reach.
class AdTestPanel : public AdsTest {
  protected:
    AdTestPanel() {
        makeManagers();
        dl::SceneObject& canvas = dl::createCanvasObject("MenuCanvas");
        dl::SceneObject& coins = dl::createUiObject("Coins", canvas, {0.5f, 1.f}, {0.f, -60.f},
                                                    {200.f, 80.f});
        panel = &dl::buildAdTestPanel(canvas, coins);
        frames(1);
    }
    void tapCoins(int times) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(click("Coins"));
    }
    bool panelShown() const { return panel->activeInHierarchy(); }

    dl::SceneObject* panel = nullptr;
};

TEST_F(AdTestPanel, FiveQuickTapsOpenItAndCloseAdPanelHidesIt) {
    tapCoins(4);
    EXPECT_FALSE(panelShown());
    seconds(3.5);  // too slow: the count starts again
    // Eight taps have landed by now, but the pause dropped the first four, so the panel stays
    // hidden until one more makes five.
    tapCoins(4);
    EXPECT_FALSE(panelShown());
    tapCoins(1);
    EXPECT_TRUE(panelShown());
    ASSERT_TRUE(click("CloseAdPanel"));
    EXPECT_FALSE(panelShown());
}

TEST_F(AdTestPanel, EachButtonIsNamedAfterItsHandlerAndReachesItsManager) {
    tapCoins(5);
    seconds(1.1);
    // Off Android too: the panel makes no platform test.
    ASSERT_FALSE(dl::Platform::isAndroid());
    // The rows run in order and depend on it: each hide button needs the banner shown by the row
    // before. The full-screen rows also close their ad, since an open one would block the next.
    const struct {
        const char* button;
        std::function<bool()> happened;
    } cases[] = {
        {"Showbanner1", [&] { return seconds(1.1), primary().bannerShown(fb->adView); }},
        {"Hidebanner1", [&] { return fb->adView == FBADsManagertwo::AdId::None; }},
        {"Showbanner2", [&] { return seconds(1.1), primary().bannerShown(fb->adView2); }},
        {"Hidebanner2", [&] { return fb->adView2 == FBADsManagertwo::AdId::None; }},
        {"ShowIntersFB", [&] { return screen().openAd() && click("CloseAd"); }},
        {"ShowRewardFB", [&] { return screen().openAd() && click("CloseAd"); }},
        {"Showbanner1Z", [&] { return secondary().bannerShown(); }},
        {"Hidebanner1Z", [&] { return !secondary().bannerShown(); }},
        {"ShowVideoZ", [&] { return screen().openAd() && click("CloseAd"); }},
        {"ShowInters1Z", [&] { return screen().openAd() && click("CloseAd"); }},
        {"ShowInters2Z", [&] { return screen().openAd() && click("CloseAd"); }},
        {"ShowRewardZ", [&] { return screen().openAd() && click("CloseAd"); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(click(c.button)) << c.button;
        EXPECT_TRUE(c.happened()) << c.button;
    }
    // Three interstitials come from ShowIntersFB, ShowInters1Z and ShowInters2Z, the video from
    // ShowVideoZ, and two rewarded videos from ShowRewardFB and ShowRewardZ.
    EXPECT_EQ(screen().shownCount(dl::AdFormat::Interstitial), 3);
    EXPECT_EQ(screen().shownCount(dl::AdFormat::Video), 1);
    EXPECT_EQ(screen().shownCount(dl::AdFormat::RewardedVideo), 2);
    // The rewarded ads were closed straight away, which has to be reported as skipped, without an
    // award.
    EXPECT_TRUE(dl::Log::contains("No award given. Result was :: Skipped"));
}

}  // namespace
}  // namespace ads_test
