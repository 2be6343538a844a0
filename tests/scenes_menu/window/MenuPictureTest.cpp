#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSubsystem.h"
#include "tests/support/GamePicture.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;

// The menu scene drawn by the window's renderer: buttons in their colours with light captions
// on them, over the backdrop. Set DL_PICTURE_DIR to keep the pictures.
class MenuPictureTest : public test::GamePictureTest {
  protected:
    // Window and runtime share this size, so a layout point maps to a picture pixel without
    // scaling.
    static constexpr int kWidth = 360, kHeight = 640;

    MenuPictureTest() : GamePictureTest(kWidth, kHeight) {}
    void SetUp() override {
        GamePictureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RunOptions o;
        o.scene = "MainMenu";
        o.seed = 5;
        openGame(o);
    }
    void shoot(const std::string& name) {
        picture = GamePictureTest::shoot(name);
        w = picture.width;
        h = picture.height;
    }
    // At a screen point (origin bottom left, as the layout's); the picture's rows run down.
    Vec4 pixel(Vec2 at) const {
        const int x = static_cast<int>(at.x), y = h - 1 - static_cast<int>(at.y);
        const std::uint8_t* c = picture.at(x, y);
        return Vec4(c[0], c[1], c[2], 255) / 255.f;
    }
    static Rect rectOf(const std::string& name) {
        SceneObject* o = SceneObject::find(name);
        return o ? o->getComponent<RectLayout>()->screenRect() : Rect{};
    }
    // Near the left end of the button, clear of its caption.
    Vec4 buttonColour(const std::string& name) const {
        const Rect r = rectOf(name);
        return pixel({r.min.x + (r.max.x - r.min.x) * 0.1f, (r.min.y + r.max.y) * 0.5f});
    }
    // Share of the button's middle band that is near white: its caption.
    float captionShare(const std::string& name) const {
        const Rect r = rectOf(name);
        int light = 0, all = 0;
        for (int y = static_cast<int>(r.min.y + (r.max.y - r.min.y) * 0.3f);
             y < static_cast<int>(r.max.y - (r.max.y - r.min.y) * 0.3f); ++y)
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x, ++all) {
                const Vec4 p = pixel({static_cast<float>(x), static_cast<float>(y)});
                light += p.x > 0.85f && p.y > 0.85f && p.z > 0.85f ? 1 : 0;
            }
        return all ? static_cast<float>(light) / static_cast<float>(all) : 0.f;
    }

    test::Picture picture;
    int w = 0, h = 0;
};

TEST_F(MenuPictureTest, TheMainMenuShowsItsButtonsInTheirColoursWithCaptions) {
    frames(4);
    shoot("menu-main");
    const Vec4 play = buttonColour("GameModeS");
    // Comparing two channels with a margin, not an exact colour, leaves room for shading on the
    // button.
    EXPECT_GT(play.y, play.x + 0.3f) << "PLAY is green";
    const Vec4 exit = buttonColour("Exit");
    EXPECT_GT(exit.x, exit.y + 0.3f) << "EXIT is red";
    for (const char* button : {"GameModeS", "Missions", "Credits", "Exit"}) {
        const float share = captionShare(button);
        // The lower bound fails when the caption is missing, the upper one when the button itself
        // is drawn white.
        EXPECT_GT(share, 0.04f) << button << " shows its caption";
        EXPECT_LT(share, 0.6f) << button << " is more than a white block";
    }
    // The backdrop, not a plain clear colour, fills the band between the title and the
    // buttons: dark trees and pillars beside a light path.
    float darkest = 1.f, lightest = 0.f;
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 8; ++j) {
            // Samples 24 column centres, from x = 7.5 on, in 8 rows from half the height (320) up
            // to 0.64 of it (about 410).
            const Vec4 p = pixel({kWidth * (i + 0.5f) / 24.f, kHeight * (0.5f + 0.02f * j)});
            const float luminance = 0.3f * p.x + 0.59f * p.y + 0.11f * p.z;
            darkest = std::min(darkest, luminance);
            lightest = std::max(lightest, luminance);
        }
    // A single flat colour would give a difference of 0.
    EXPECT_GT(lightest - darkest, 0.3f);
}

TEST_F(MenuPictureTest, TheMissionsPanelCoversTheMenuWithItsCard) {
    frames(2);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("Missions"));
    frames(3);
    shoot("menu-missions");
    EXPECT_GT(captionShare("Close"), 0.04f);
    // The lookup must no longer find the main menu's button, so the panel replaces the menu
    // instead of lying over it.
    EXPECT_EQ(SceneObject::find("GameModeS"), nullptr);
}

// The character on the stage, where the stage camera shows it: the middle of its chest.
TEST_F(MenuPictureTest, TheStageShowsEachCharacterInItsColoursOverItsRunOrBuyButton) {
    frames(2);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("GameModeS"));
    frames(20);
    auto chest = [this](int index) {
        const Transform* stand =
            SceneObject::find("CharacterStage")->transform().find("Stand" + std::to_string(index));
        const Vec3 at = stand->position() + Vec3(0.f, 1.45f, 0.f);
        const Camera& eye = *SceneObject::find("StageCamera")->getComponent<Camera>();
        const Vec3 screen = eye.worldToScreenPoint(at, {float(w), float(h)});
        return pixel({screen.x, screen.y});
    };
    shoot("menu-stage-0");
    const Vec4 black = chest(0);
    EXPECT_LT(std::max({black.x, black.y, black.z}), 0.35f) << "the first ninja wears black";
    const Vec4 run = buttonColour("Select");
    EXPECT_GT(run.y, run.x + 0.3f) << "its run button is green";
    EXPECT_GT(captionShare("Select"), 0.04f);

    for (int step = 0; step < 3; ++step) {
        frames(20);
        ASSERT_TRUE(UiSubsystem::clickButtonNamed("Next"));
    }
    frames(40);  // the camera glides over
    shoot("menu-stage-3");
    const Vec4 blue = chest(3);
    EXPECT_GT(blue.z, 0.45f);
    EXPECT_GT(blue.z, blue.x + 0.3f) << "the water ninja's shirt is blue";
    const Rect b = rectOf("Buy");  // right of the caption, clear of the lock on the left
    const Vec4 buy = pixel({b.min.x + (b.max.x - b.min.x) * 0.92f, (b.min.y + b.max.y) * 0.5f});
    EXPECT_GT(buy.x, buy.z + 0.5f) << "a locked runner's button is orange";
}

TEST_F(MenuPictureTest, TheStoreShowsFourRowsWithTheirPrices) {
    frames(2);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("Store"));
    frames(3);
    shoot("menu-store");
    for (const char* button : {"BuyMagnet", "BuyMultiplier", "BuyFlyPower", "BuyJumpPower"}) {
        const Vec4 colour = buttonColour(button);
        EXPECT_GT(colour.x, colour.z + 0.5f) << button << " is orange";
        EXPECT_GT(captionShare(button), 0.04f) << button << " shows its price";
    }
}

}  // namespace
