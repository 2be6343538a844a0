// The menu's hidden ad test panel: five quick taps on the coin counter open it, and each of its
// buttons, named after its handler, reaches its manager on any platform.
#include <functional>
#include <string>

#include "MenuSceneFixture.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/Log.h"

namespace {

// Drives the panel through taps, as a player would, and reads the results from the simulated
// networks, the ad screen and the log.
class AdTestPanel : public MenuSceneFixture {
  protected:
    void tapCoins(int times) {
        for (int i = 0; i < times; ++i) tap("TotalCoins");
    }
    // Dereferences the runtime's networks, which are null off Android, so only a test that sets
    // `actAsAndroid_` may call it.
    dl::SimulatedAdNetworks& ads() { return *runtime_->ads(); }
    // A full-screen ad is open: close it.
    bool closeAd() {
        // Returning false when nothing is open lets the same call serve as the check that an ad
        // appeared and as the cleanup before the next tap.
        if (!ads().screen().isOpen()) return false;
        tap("CloseAd");
        runFrames(1);
        return true;
    }
};

TEST_F(AdTestPanel, FiveQuickTapsOnTheCoinCounterOpenItAndCloseHidesIt) {
    open();
    tapCoins(4);
    EXPECT_FALSE(shown("AdTestPanel"));
    runSeconds(3.5);  // too slow: the count starts again
    // Eight taps in all, but the pause dropped the first four, so the count stands at four and one
    // more tap opens the panel.
    tapCoins(4);
    EXPECT_FALSE(shown("AdTestPanel"));
    tapCoins(1);
    EXPECT_TRUE(shown("AdTestPanel"));
    tap("CloseAdPanel");
    EXPECT_FALSE(shown("AdTestPanel"));
    EXPECT_EQ(shownScreens(), (std::vector<std::string>{"MainMenu", "TotalCoins"}));
}

TEST_F(AdTestPanel, EachButtonReachesItsManager) {
    // Set before open(), so that the menu starts with the simulated networks in place.
    actAsAndroid_ = true;
    open();
    tapCoins(5);
    // Gives the networks time to have their ads ready before the first button asks for one.
    runSeconds(1.1);
    FBADsManagertwo& fb = *FBADsManagertwo::Instance;
    // The order matters: each hide follows its own show, and each full-screen ad is closed by its
    // check before the next button is tapped. The lambdas read the banner ids when called, after
    // the tap, and the banner checks on the primary network first wait for the banner to load.
    const struct {
        const char* button;
        std::function<bool()> happened;
    } cases[] = {
        {"Showbanner1", [&] { return runSeconds(1.1), ads().primary().bannerShown(fb.adView); }},
        {"Hidebanner1", [&] { return fb.adView == FBADsManagertwo::AdId::None; }},
        {"Showbanner2", [&] { return runSeconds(1.1), ads().primary().bannerShown(fb.adView2); }},
        {"Hidebanner2", [&] { return fb.adView2 == FBADsManagertwo::AdId::None; }},
        {"ShowIntersFB", [&] { return closeAd(); }},
        {"ShowRewardFB", [&] { return closeAd(); }},
        {"Showbanner1Z", [&] { return ads().secondary().bannerShown(); }},
        {"Hidebanner1Z", [&] { return !ads().secondary().bannerShown(); }},
        {"ShowVideoZ", [&] { return closeAd(); }},
        {"ShowInters1Z", [&] { return closeAd(); }},
        {"ShowInters2Z", [&] { return closeAd(); }},
        {"ShowRewardZ", [&] { return closeAd(); }},
    };
    for (const auto& c : cases) {
        tap(c.button);
        EXPECT_TRUE(c.happened()) << c.button;
    }
    // The totals follow from the table: ShowIntersFB, ShowInters1Z and ShowInters2Z make three
    // interstitials, ShowVideoZ one video, and the two reward buttons two rewarded videos.
    EXPECT_EQ(ads().screen().shownCount(dl::AdFormat::Interstitial), 3);
    EXPECT_EQ(ads().screen().shownCount(dl::AdFormat::Video), 1);
    EXPECT_EQ(ads().screen().shownCount(dl::AdFormat::RewardedVideo), 2);
    // Closing a rewarded ad early counts as skipped, so no award is given.
    EXPECT_TRUE(dl::Log::contains("No award given. Result was :: Skipped"));
}

TEST_F(AdTestPanel, OffAndroidThereAreNoNetworksToShowAnything) {
    open();
    tapCoins(5);
    // Buttons of both managers are tapped, and each must cope with having no network behind it.
    for (const char* button : {"Showbanner1", "ShowIntersFB", "ShowRewardZ"}) tap(button);
    runSeconds(1.5);
    EXPECT_FALSE(shown("AdCanvas"));
    EXPECT_TRUE(dl::Log::contains("ZentriAD Failed to Fetch")) << "the manager ran, alone";
}

}  // namespace
