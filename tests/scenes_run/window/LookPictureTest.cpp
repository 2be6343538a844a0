// How the run looks at the moments players notice: a crash, the bend at its widest, a flight
// through the city, the banners as they go, the countdown's first frames.
#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSubsystem.h"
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

}  // namespace
