#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "tests/support/GamePicture.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;

// The channels are int so that near can subtract them and the test can add three, up to 765,
// without wrapping.
struct Colour {
    int r, g, b;
};

// The simulated ads over the run, drawn by the window's renderer on a 720 × 1280 phone screen:
// the primary network's interstitial at the first pause, then banner 2 across the top of the
// paused run. Set DL_PICTURE_DIR to keep the pictures.
class AdPictureTest : public test::GamePictureTest {
  protected:
    static constexpr int kWidth = 720, kHeight = 1280;

    AdPictureTest() : GamePictureTest(kWidth, kHeight) {}
    void SetUp() override {
        GamePictureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RunOptions o;
        o.scene = "gamePlay";
        o.seed = 5;
        o.actAsAndroid = true;
        openGame(o, [] { Prefs::setInt(PrefsKeys::kTutorials, 2); });
    }

    void pressBack() {
        runtime->input().push(InputEvent::keyDown(Key::Escape));
        frames(2);
        runtime->input().push(InputEvent::keyUp(Key::Escape));
        frames(3);
    }
    void shoot(const std::string& name) { picture = GamePictureTest::shoot(name); }
    // The pixel `fromTop` rows below the top of the screen.
    Colour at(int x, int fromTop) const {
        const std::uint8_t* c = picture.at(x, fromTop);
        return {c[0], c[1], c[2]};
    }
    static bool near(Colour c, Colour want) {
        return std::abs(c.r - want.r) <= 12 && std::abs(c.g - want.g) <= 12 &&
               std::abs(c.b - want.b) <= 12;
    }

    test::Picture picture;
};

constexpr Colour kPrimaryBlue{41, 97, 219};  // the primary network's test colour
constexpr Colour kBackdrop{8, 10, 18};

TEST_F(AdPictureTest, AnInterstitialOverThePauseAndThenBannerTwoAcrossTheTop) {
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    // At 60 frames a second, 80 frames are about 1.33 seconds.
    frames(80);  // the interstitial has loaded
    pressBack();
    shoot("ad-interstitial");
    EXPECT_TRUE(near(at(10, 640), kBackdrop)) << "the game is hidden at the sides";
    EXPECT_TRUE(near(at(360, 1100), kBackdrop));
    EXPECT_TRUE(near(at(100, 640), kPrimaryBlue)) << "the ad's card";
    const Colour close = at(646, 40);
    EXPECT_GT(close.r + close.g + close.b, 700) << "the white close button at the top right";

    ASSERT_TRUE(UiSubsystem::clickButtonNamed("CloseAd"));
    frames(70);  // banner 2, asked for by the pause, has loaded
    shoot("ad-banner");
    // 90 of the 1136 reference pixels: about 101 rows of this screen.
    EXPECT_TRUE(near(at(10, 5), kPrimaryBlue));
    // Rows 95 and 110 lie on either side of the strip's lower edge, and the columns 10 and 710
    // show that it spans the 720 pixels of width.
    EXPECT_TRUE(near(at(710, 95), kPrimaryBlue));
    EXPECT_FALSE(near(at(10, 110), kPrimaryBlue)) << "the paused run below the strip";
}

}  // namespace
