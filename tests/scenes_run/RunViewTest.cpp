// What the run camera shows at the hard moments: the widest bend, a jet-pack flight and a
// crash. Headless: points are projected through the camera and the world bend.
#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/NullPlatformServices.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBend.h"
#include "player/CameraFraming.h"
#include "player/CrashRest.h"
#include "player/PlayerController_QLMTone.h"
#include "scenes/world/WorldContent.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/curverSetter.h"

namespace {

using dl::Vec2;
using dl::Vec3;

// Drives a run to a chosen moment and checks where world points land on a 540 by 960 screen.
// startRun() has to come first: it loads the scene, lets time run and takes the generator's
// obstacle groups into the fixture, where place() looks them up. The tests then force a bend, a
// flight or a crash, let frames pass so that the camera follows, and project points with
// drawnAt(). The crash tests also read the vibrations recorded by the platform services installed
// here.
class RunView : public RunSceneFixture {
  protected:
    RunView() { dl::Platform::setServices(&platform); }
    // This body runs before the platform member is destroyed, so the global pointer is cleared
    // while its target still exists.
    ~RunView() override { dl::Platform::setServices(nullptr); }

    void startRun() {
        open("gamePlay");
        tapStart();
        // Only the obstacles a test places.
        groups = ObstacleGeneratorQLMTone::Static->obstaclesGroup;
        // The copy has to be taken before this, since place() clones from it once the generator's
        // list is empty.
        ObstacleGeneratorQLMTone::Static->obstaclesGroup.clear();
    }
    dl::Camera& camera() const { return *dl::Camera::main(); }
    CameraFraming& framing() const { return *camera().object().getComponent<CameraFraming>(); }
    Vec2 screen() const { return {540.f, 960.f}; }
    // Where a world point is drawn: pixels from the bottom left, and its depth.
    Vec3 drawnAt(const Vec3& world) const {
        const dl::Vec3 eye = camera().transform().position();
        // Built anew on each call, because the bend depends on where the camera stands and looks
        // at that moment.
        const dl::WorldBend bend = dl::WorldBend::fromGlobals(eye, camera().transform().forward());
        return camera().worldToScreenPoint(bend.apply(world), screen());
    }
    bool onScreen(const Vec3& world, float margin = 0.f) const {
        const Vec3 s = drawnAt(world);
        // A point behind the camera can still project inside the screen's bounds, so its depth
        // must be positive too.
        return s.z > 0.f && s.x >= margin && s.x <= screen().x - margin && s.y >= margin &&
               s.y <= screen().y - margin;
    }
    void bendFully(float sideways) {
        auto* bend = dl::SceneObject::findWithTag("GameController")->getComponent<curverSetter>();
        bend->targetCurveVector = {sideways, -12.f, 0.f, 0.f};
        // Setting the current value along with the target skips the gradual swing between them.
        bend->curveOffsetValues = bend->targetCurveVector;
    }
    void place(const std::string& name, float ahead) {
        // An unknown name places nothing and reports nothing; the crash tests would notice only
        // through down().
        for (const dl::Template& t : groups)
            if (t.name() == name)
                t.clone()->transform().setPosition(
                    {0.f, 0.f, PlayerController_QLMTone::thisPosition.z + ahead});
    }
    bool down() const {
        return runner().CurrentState == PlayerStates::PlayerDead ||
               runner().CurrentState == PlayerStates::empty;
    }

    dl::NullPlatformServices platform;
    std::vector<dl::Template> groups;
};

TEST_F(RunView, TheWidestBendKeepsTheLanesAheadOnScreenAsFarAsTheHazeLetsOneSee) {
    startRun();
    runSeconds(1.0);
    for (float side : {-18.f, 18.f}) {
        bendFully(side);
        runFrames(2);
        // Read after the frames, since the runner moves on while they pass.
        const Vec3 feet = runner().transform().position();
        for (float ahead = 5.f; ahead <= 95.f; ahead += 5.f)
            for (float lane : dl::kLaneX)
                EXPECT_TRUE(onScreen({lane, 0.f, feet.z + ahead}))
                    << "bend " << side << ": lane " << lane << ", " << ahead << " ahead";
    }
}

TEST_F(RunView, InFlightTheRunnerAndTheRoadAheadAreInView) {
    startRun();
    runSeconds(0.5);
    runner().CurrentState = PlayerStates::fly;
    runSeconds(3.0);
    ASSERT_GT(runner().transform().position().y, 15.f);
    const Vec3 at = runner().transform().position();
    const Vec3 s = drawnAt(at + Vec3(0.f, 0.8f, 0.f));
    // Rows count from the bottom, so the runner must be between 240 and 720 of 960 pixels.
    EXPECT_GT(s.y, screen().y * 0.25f) << "not under the counters at the top";
    EXPECT_LT(s.y, screen().y * 0.75f);
    EXPECT_GT(framing().flightLook(), 0.99f);
    for (float ahead : {15.f, 30.f, 50.f})
        EXPECT_TRUE(onScreen({at.x, 0.f, at.z + ahead})) << "the road " << ahead << " ahead";
}

TEST_F(RunView, ACrashJoltsTheViewBuzzesThePhoneAndStandsBackOverTheRunner) {
    startRun();
    runSeconds(0.5);
    place("CartBetweenWalls", 16.f);
    // At 1/60 s a frame this waits 2 s at most, and it ends at the crash so that the jolt is still
    // fresh when measured.
    for (int i = 0; i < 120 && !down(); ++i) runFrames(1);
    ASSERT_TRUE(down());
    runFrames(1);
    EXPECT_GT(framing().shakeLeft(), 0.5f);
    // Comparing the whole list checks the number of buzzes as well as their length.
    EXPECT_EQ(platform.vibrations, std::vector<int>{CameraFraming::kBuzzMilliseconds});
    runSeconds(1.0);
    EXPECT_EQ(framing().shakeLeft(), 0.f);
    EXPECT_EQ(framing().standBack(), 1.f);
    EXPECT_EQ(platform.vibrations.size(), 1u) << "one buzz a crash";
    // The fallen runner lies in the lower part of the screen, below the continue offer.
    const Vec3 s = drawnAt(runner().transform().position() * Vec3(1.f, 0.f, 1.f));
    // The height was zeroed before projecting, so this is the road below the runner, allowed from
    // 0 to 288 pixels up.
    EXPECT_GT(s.y, 0.f);
    EXPECT_LT(s.y, screen().y * 0.3f);
}

TEST_F(RunView, ARunnerHitByACartIsKnockedAsideAndNeverLiesOnIt) {
    startRun();
    runSeconds(0.5);
    place("CartBetweenWalls", 16.f);
    for (int i = 0; i < 120 && !down(); ++i) runFrames(1);
    ASSERT_TRUE(down());
    dl::Transform* figures = player().transform().find("Characters");
    ASSERT_NE(figures, nullptr);
    float highest = 0.f;
    for (int i = 0; i < 60; ++i) {  // the cart drives on past the runner
        runFrames(1);
        // Keeps the peak, because a figure lifted onto the cart for a few frames could be back
        // down by the end.
        highest = std::max(highest, figures->position().y);
    }
    EXPECT_LT(highest, 0.05f) << "the figure stays on the road as the cart passes";
    // The sign is dropped, so a knock to either side passes.
    EXPECT_NEAR(std::abs(figures->localPosition().x), CrashRest::kAside, 1e-3f);
}

}  // namespace
