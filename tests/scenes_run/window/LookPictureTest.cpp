// How the run looks at the moments players notice: a crash, the bend at its widest, a flight
// through the city, obstacles at night, the banners as they go, the end screen sideways.
#include "tests/scenes_run/window/RunPictureFixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSubsystem.h"
#include "platform/sdl/SdlInput.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/shared/CharacterModel.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/curverSetter.h"

namespace {

using namespace dl;
using test::Picture;
using test::RunPictureTest;

class LookPictureTest : public RunPictureTest {
  protected:
    void startRun(const std::string& scene = "gamePlay") {
        open(scene);
        frames(3);
        ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    }
    // The generator places no more obstacles; placeGroup still can.
    void keepTheTrackClear() {
        groups_ = ObstacleGeneratorQLMTone::Static->obstaclesGroup;
        ObstacleGeneratorQLMTone::Static->obstaclesGroup.clear();
    }
    // An obstacle group of the generator's, `ahead` units in front of the runner.
    void placeGroup(const std::string& name, float ahead) {
        const std::vector<Template>& groups =
            groups_.empty() ? ObstacleGeneratorQLMTone::Static->obstaclesGroup : groups_;
        for (const Template& t : groups)
            if (t.name() == name)
                if (SceneObject* group = t.clone())
                    group->transform().setPosition(
                        {0.f, 0.f, PlayerController_QLMTone::thisPosition.z + ahead});
    }
    // The world bend at its widest, to one side, at once instead of after its slow swing.
    void bendFully(float sideways) {
        SceneObject* controller = SceneObject::findWithTag("GameController");
        ASSERT_NE(controller, nullptr);
        auto* bend = controller->getComponent<curverSetter>();
        ASSERT_NE(bend, nullptr);
        bend->targetCurveVector = {sideways, -12.f, 0.f, 0.f};
        bend->curveOffsetValues = bend->targetCurveVector;
    }
    // The runner in a red shirt and blue trousers, whatever the chosen character wears, so
    // that the picture tells its upper body from its legs by hue.
    void wearRedAndBlue() {
        const auto rgb = [](float r, float g, float b) { return Vec4(r, g, b, 1.f); };
        const CharacterPalette palette{rgb(0.96f, 0.8f, 0.66f), rgb(0.35f, 0.2f, 0.1f),
                                       rgb(0.85f, 0.15f, 0.12f), rgb(0.95f, 0.95f, 0.95f),
                                       rgb(0.2f, 0.3f, 0.6f),    rgb(0.95f, 0.95f, 0.95f),
                                       rgb(0.1f, 0.1f, 0.12f),   rgb(0.95f, 0.75f, 0.1f)};
        runner().playerMaterial->setMainTexture(makePaletteTexture(palette));
    }
    static PlayerController_QLMTone& runner() {
        return *SceneObject::findWithTag("Player")->getComponent<PlayerController_QLMTone>();
    }
    // Where the run camera shows a point of the world, in picture pixels (row 0 at the top).
    Vec2 onPicture(const Vec3& world) const {
        const Vec3 s = Camera::main()->worldToScreenPoint(
            world, {float(frame().width), float(frame().height)});
        return {s.x, float(frame().height) - s.y};
    }
    Vec2 runnerOnPicture() const {
        return onPicture(PlayerController_QLMTone::thisPosition + Vec3(0.f, 0.9f, 0.f));
    }
    // No bend at all: the picture is then where the camera's projection puts things.
    void straighten() {
        auto* bend = SceneObject::findWithTag("GameController")->getComponent<curverSetter>();
        bend->targetCurveVector = bend->curveOffsetValues = {0.f, 0.f, 0.f, 0.f};
    }
    void pickUp(const std::string& powerUp) {
        for (const Template& t : GameControllerQLMTONE::Static->powerUps)
            if (t.name() == powerUp)
                t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 1.f, 6.f));
    }

  private:
    std::vector<Template> groups_;
};

// Rows from the top where the runner's red shirt and blue trousers lie on average, in a box
// around where the camera shows the runner (-1: none of that colour seen).
struct Outfit {
    float shirtRow = -1.f, trousersRow = -1.f;
};

Outfit outfitAround(const Picture& p, Vec2 at) {
    const int half = p.width / 6;
    double shirt = 0.0, trousers = 0.0;
    int shirts = 0, trouserss = 0;
    for (int y = std::max(0, int(at.y) - half); y < std::min(p.height, int(at.y) + half); ++y)
        for (int x = std::max(0, int(at.x) - half); x < std::min(p.width, int(at.x) + half); ++x) {
            const std::uint8_t* c = p.at(x, y);
            // By hue, not brightness: the continue offer dims the picture behind it.
            if (c[0] > 60 && c[0] > 2 * c[1] && c[0] > 2 * c[2]) shirt += y, ++shirts;
            if (c[2] > 50 && c[2] * 5 > c[0] * 8 && c[2] * 4 > c[1] * 5) trousers += y, ++trouserss;
        }
    return {shirts ? float(shirt / shirts) : -1.f, trouserss ? float(trousers / trouserss) : -1.f};
}

// Standing, the shirt is above the trousers; fallen on its back after the crash, with the legs
// thrown up the road, the trousers lie beyond (above) the shirt.
TEST_F(LookPictureTest, ACrashIntoACartLaysTheRunnerOnItsBack) {
    startRun();
    wearRedAndBlue();
    frames(30);
    const Outfit running = outfitAround(shoot("crash-cart-running"), runnerOnPicture());
    ASSERT_GE(running.shirtRow, 0.f);
    ASSERT_GE(running.trousersRow, 0.f);
    EXPECT_LT(running.shirtRow, running.trousersRow) << "running upright";

    placeGroup("CartBetweenWalls", 16.f);
    for (int i = 0; i < 120 && runner().CurrentState != PlayerStates::PlayerDead; ++i) frames(1);
    ASSERT_EQ(runner().CurrentState, PlayerStates::PlayerDead) << "the cart stopped the runner";
    frames(50);  // the fall ends
    const Outfit fallen = outfitAround(shoot("crash-cart-fallen"), runnerOnPicture());
    ASSERT_GE(fallen.shirtRow, 0.f);
    ASSERT_GE(fallen.trousersRow, 0.f);
    EXPECT_GT(fallen.shirtRow, fallen.trousersRow) << "the crash pose is not the running pose";
}

// Where the road runs, by the stone's pale grey pixels in a band across the middle distance.
float roadMiddle(const Picture& p) {
    double sum = 0.0;
    int n = 0;
    for (int y = p.height * 48 / 100; y < p.height * 54 / 100; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* c = p.at(x, y);
            const bool stone = c[0] > 120 && c[0] < 235 && std::abs(c[0] - c[1]) < 25 &&
                               std::abs(c[1] - c[2]) < 30;
            if (stone) sum += x, ++n;
        }
    return n ? float(sum / n) : -1.f;
}

TEST_F(LookPictureTest, TheBendAtItsWidestSwingsTheRoadToEitherSide) {
    startRun();
    frames(20);
    bendFully(-18.f);
    frames(2);
    const float left = roadMiddle(shoot("bend-left"));
    bendFully(18.f);
    frames(2);
    const float right = roadMiddle(shoot("bend-right"));
    ASSERT_GE(left, 0.f);
    ASSERT_GE(right, 0.f);
    EXPECT_LT(left, width * 0.5f);
    EXPECT_GT(right, width * 0.5f);
    EXPECT_GT(right - left, width * 0.12f) << "the far road moves with the bend";
}

// Pavement, the city's or the temple's: grey, neither a lamp's glow nor a lit window.
bool pavement(const std::uint8_t* c) {
    const int lo = std::min({c[0], c[1], c[2]}), hi = std::max({c[0], c[1], c[2]});
    const int mean = (c[0] + c[1] + c[2]) / 3;
    return hi - lo < 40 && mean > 15 && mean < 200;
}

// High above the road the camera tilts down further than while running, and under the runner
// the picture is road down to the bottom buttons.
TEST_F(LookPictureTest, AJetPackFlightInTheCityLooksDownOntoTheRoad) {
    startRun();
    GameControllerQLMTONE::Static->ChangeWorld();  // the stretches ahead are the city's
    frames(10);
    const float runningTilt = Camera::main()->transform().forward().y;
    pickUp("FlyMode");
    for (int i = 0; i < 4; ++i) {
        frames(60);
        SCOPED_TRACE(i);
        const Picture p = shoot("flight-city-" + std::to_string(i));
        ASSERT_EQ(runner().CurrentState, PlayerStates::fly);
        EXPECT_LT(Camera::main()->transform().forward().y, runningTilt - 0.1f);
        const Vec2 at = runnerOnPicture();
        int grey = 0, all = 0;
        for (int y = std::max(0, int(at.y) + p.height / 20); y < p.height * 8 / 10; ++y)
            for (int x = int(at.x) - 6; x < int(at.x) + 6; ++x, ++all)
                grey += pavement(p.at(std::clamp(x, 0, p.width - 1), y)) ? 1 : 0;
        ASSERT_GT(all, 0) << "the runner is low in the picture";
        EXPECT_GT(grey * 10, all * 6) << "road under the runner";
    }
}

// Pixels bright enough to be lit, night or not.
int litPixels(const Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
            const std::uint8_t* c = p.at(x, y);
            n += std::max({c[0], c[1], c[2]}) > 150 ? 1 : 0;
        }
    return n;
}

// The night road is dark; the obstacles on it stand out lit, not as black shapes.
TEST_F(LookPictureTest, ObstaclesOnTheCitysRoadAreLit) {
    startRun();
    GameControllerQLMTONE::Static->ChangeWorld();
    keepTheTrackClear();
    frames(420);  // past the temple stretches already laid
    straighten();
    frames(1);
    const Picture road = shoot("city-road");
    const float z = PlayerController_QLMTone::thisPosition.z;
    placeGroup("BarHurdleWall", 30.f);
    placeGroup("Breakables", 55.f);
    frames(2);
    const Picture obstacles = shoot("city-obstacles");
    // Where they stand: across the lanes, from the nearer group's foot to the farther's top.
    const Vec2 nearLeft = onPicture({-4.f, 0.f, z + 30.f}),
               nearRight = onPicture({4.f, 0.f, z + 30.f});
    const Vec2 farTop = onPicture({0.f, 3.f, z + 55.f});
    const int x0 = int(nearLeft.x), x1 = int(nearRight.x), y0 = int(farTop.y), y1 = int(nearLeft.y);
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    const int before = litPixels(road, x0, y0, x1, y1),
              after = litPixels(obstacles, x0, y0, x1, y1);
    EXPECT_GT(after - before, (x1 - x0) * (y1 - y0) / 50)
        << before << " lit pixels there before, " << after << " with the obstacles";
}

// Gold text pixels inside a rectangle of layout pixels (origin bottom left).
int goldPixels(const Picture& p, const Rect& r) {
    int count = 0;
    for (int y = std::max(0, int(r.min.y)); y < std::min(p.height, int(r.max.y)); ++y)
        for (int x = std::max(0, int(r.min.x)); x < std::min(p.width, int(r.max.x)); ++x) {
            const std::uint8_t* c = p.at(x, p.height - 1 - y);
            if (c[0] > 200 && c[1] > 150 && c[2] < 110) ++count;
        }
    return count;
}

TEST_F(LookPictureTest, AnAnnouncementThatShrankAwayLeavesNothingBehind) {
    startRun();
    keepTheTrackClear();
    frames(150);  // the best distance is announced 2 s in and goes 3 s later
    SceneObject* banner = SceneObject::find("BestBanner");
    ASSERT_NE(banner, nullptr);
    // Where the banner stood at full size: its rect scaled back up about its middle.
    const Rect shown = banner->getComponent<RectLayout>()->screenRect();
    EXPECT_GT(goldPixels(shoot("announcement-shown"), shown), 20) << "the banner is up";
    frames(210);
    const Vec2 middle = shown.center();
    const Rect around{middle - Vec2(60.f, 20.f), middle + Vec2(60.f, 20.f)};
    EXPECT_EQ(goldPixels(shoot("announcement-gone"), around), 0) << "a shrunk copy remains";
}

TEST_F(LookPictureTest, TheEndScreenInALandscapeWindowKeepsItsUiInside) {
    reopenWindow(height, width);  // the same window turned on its side
    startRun();
    frames(10);
    IngameUiControlQLMTOne::Static->ContinueScreen();
    IngameUiControlQLMTOne::Static->GameEnd();
    frames(150);  // the results count up and the buttons appear
    ASSERT_NE(UiSubsystem::findActiveControl("Restart"), nullptr);
    const Picture p = shoot("end-screen-landscape");
    const GameFrame f = frame();
    ASSERT_GT(f.x, 0) << "a landscape window has bars left and right";
    for (int y = 0; y < p.height; y += 7)
        for (int x : {0, f.x / 2, f.x - 1, f.x + f.width, p.width - 1}) {
            const std::uint8_t* c = p.at(x, y);
            EXPECT_EQ(c[0] + c[1] + c[2], 0) << "bar pixel " << x << "," << y;
        }
    // Every element of the end screen lies inside the game's frame, none cut off.
    for (RectLayout* layout : UiSubsystem::drawOrder()) {
        if (!layout->object().getComponent<Graphic>()) continue;
        const Rect r = layout->screenRect();
        if (r.width() <= 0.f || r.height() <= 0.f) continue;
        EXPECT_GE(r.min.x, -0.5f) << layout->object().name();
        EXPECT_GE(r.min.y, -0.5f) << layout->object().name();
        EXPECT_LE(r.max.x, float(f.width) + 0.5f) << layout->object().name();
        EXPECT_LE(r.max.y, float(f.height) + 0.5f) << layout->object().name();
    }
    // A click on the window where RUN AGAIN is drawn reaches it: pointers map into the frame.
    SdlInput mouse(runtime->input(), app->window().handle());
    const Vec2 button = UiSubsystem::findActiveControl("Restart")->screenRect().center();
    SDL_Event click{};
    click.button.x = f.x + int(button.x);
    click.button.y = height - 1 - (f.y + int(button.y));
    click.button.button = SDL_BUTTON_LEFT;
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        click.type = type;
        mouse.handleEvent(click);
        frames(1);
    }
    frames(1);
    EXPECT_TRUE(IngameUiControlQLMTOne::Static->loadingParent->activeInHierarchy());
}

}  // namespace
