// How the run looks at the moments players notice: a crash, the bend at its widest, a flight
// through the city, the banners as they go, the countdown's first frames.
#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSubsystem.h"
#include "platform/sdl/SdlInput.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "player/PlayerController_QLMTone.h"
#include "player/curverSetter.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"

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
    void pickUp(const std::string& powerUp) {
        for (const Template& t : GameControllerQLMTONE::Static->powerUps)
            if (t.name() == powerUp)
                t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 1.f, 6.f));
    }

  private:
    std::vector<Template> groups_;
};

TEST_F(LookPictureTest, ACrashIntoACart) {
    startRun();
    frames(30);
    placeGroup("CartBetweenWalls", 16.f);
    for (int i = 0; i < 8; ++i) {
        frames(10);
        shoot("crash-cart-" + std::to_string(i));
    }
}

TEST_F(LookPictureTest, TheBendAtItsWidest) {
    startRun();
    frames(20);
    for (float side : {-18.f, 18.f}) {
        bendFully(side);
        frames(2);
        shoot(side < 0.f ? "bend-left" : "bend-right");
    }
}

TEST_F(LookPictureTest, AJetPackFlightInTheCity) {
    startRun();
    GameControllerQLMTONE::Static->ChangeWorld();  // the stretches ahead are the city's
    frames(10);
    pickUp("FlyMode");
    for (int i = 0; i < 4; ++i) {
        frames(60);
        shoot("flight-city-" + std::to_string(i));
    }
}

TEST_F(LookPictureTest, ObstaclesOnTheCitysRoad) {
    startRun();
    GameControllerQLMTONE::Static->ChangeWorld();
    keepTheTrackClear();
    frames(420);  // past the temple stretches already laid
    placeGroup("BarHurdleWall", 30.f);
    placeGroup("Breakables", 55.f);
    frames(2);
    shoot("city-obstacles");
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
