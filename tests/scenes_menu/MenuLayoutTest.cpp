// The menu's top row under a banner, and the character screen's plate. On Android a banner
// lies across the top of the screen, and the sound button, the coin counter and the game's
// name move down below it, still clear of each other.
#include <string>

#include "MenuSceneFixture.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "menus/Playerselection_QLmtone.h"

namespace {

dl::Rect rectOf(const char* name) {
    const dl::SceneObject* o = dl::SceneObject::find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->getComponent<dl::RectLayout>()->screenRect() : dl::Rect{};
}

bool overlap(const dl::Rect& a, const dl::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MenuLayout : public MenuSceneFixture {};

TEST_F(MenuLayout, ABannerAtTheTopPushesTheTopRowBelowIt) {
    actAsAndroid_ = true;
    open("MainMenu");
    for (int i = 0; i < 20 && dl::AdNetworks::topBannerCover() <= 0.f; ++i) runSeconds(0.5);
    const float cover = dl::AdNetworks::topBannerCover();
    ASSERT_GT(cover, 0.f) << "no banner at the top";
    const float below = static_cast<float>(dl::Input::screenHeight()) - cover;
    for (const char* piece : {"SoundCorner", "TotalCoins", "Logo"})
        EXPECT_LE(rectOf(piece).max.y, below) << piece << " under the banner";
    EXPECT_FALSE(overlap(rectOf("SoundCorner"), rectOf("Name")));
    EXPECT_FALSE(overlap(rectOf("TotalCoins"), rectOf("Name")));
}

}  // namespace

namespace {

// The character screen's plate: its caption reads in capitals whichever case the text comes
// in ("Run", "BUY", "buy"), and a price shows only under a runner that is still for sale.
TEST_F(MenuLayout, TheCharacterPlateShowsAPriceOnlyForARunnerForSale) {
    open("MainMenu", [] { dl::Prefs::setInt("TotalCoins", 40000); });
    tap("GameModeS");
    auto* screen = dl::SceneObject::find("PlayerSelection")->getComponent<Playerselection_QLmtone>();
    auto step = [&] {
        runSeconds(Playerselection_QLmtone::kBrowseGuardSeconds + 0.05);
        tap("Next");
        runFrames(1);
    };
    runFrames(1);
    EXPECT_FALSE(shown("PriceTag")) << "the free runner";
    EXPECT_EQ(screen->playOrBuy->shownText(), "RUN");
    step();
    EXPECT_TRUE(shown("PriceTag"));
    EXPECT_EQ(screen->playOrBuy->shownText(), "BUY");
    tap("Buy");
    tap("YES");
    runFrames(1);
    EXPECT_FALSE(shown("PriceTag")) << "a runner just bought";
    step();
    EXPECT_TRUE(shown("PriceTag"));
    EXPECT_EQ(screen->playOrBuy->text(), "buy");
    EXPECT_EQ(screen->playOrBuy->shownText(), "BUY");
}

}  // namespace
