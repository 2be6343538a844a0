// How the run looks at the moments players notice: a crash, the bend at its widest, a flight
// through the city, the banners as they go, the countdown's first frames.
#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSubsystem.h"
#include "player/PlayerController_QLMTone.h"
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
    // An obstacle group of the generator's, `ahead` units in front of the runner.
    void placeGroup(const std::string& name, float ahead) {
        for (const Template& t : ObstacleGeneratorQLMTone::Static->obstaclesGroup)
            if (t.name() == name)
                if (SceneObject* group = t.clone())
                    group->transform().setPosition(
                        {0.f, 0.f, PlayerController_QLMTone::thisPosition.z + ahead});
    }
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

}  // namespace
