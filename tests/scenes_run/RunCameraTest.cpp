#include <cmath>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/Camera.h"
#include "scenes/run/RunCameraRig.h"

namespace {

class RunCamera : public RunSceneFixture {
  protected:
    dl::Vec3 cameraOffset() const {
        return dl::Camera::main()->transform().position() - player().transform().position();
    }
};

}  // namespace

// Tilting the phone turns the view a little; the camera itself stays behind the runner, however
// far down the track the run has gone.
TEST_F(RunCamera, FollowsBehindAndAboveWhileThePhoneTilts) {
    open("gamePlay");
    tapStart();
    runSeconds(1.0);
    runtime_->input().push(dl::InputEvent::accelerationOf({1.f, 0.f, -0.3f}));
    runSeconds(2.0);  // before the first obstacle group comes up
    const dl::Vec3 offset = cameraOffset();
    EXPECT_NEAR(offset.x, 0.f, 0.5f);
    EXPECT_NEAR(offset.y, dl::RunCameraPlacement::kHeight, 0.5f);
    EXPECT_NEAR(offset.z, -dl::RunCameraPlacement::kBehind, 1.5f);
    const dl::Vec3 looking = dl::Camera::main()->transform().forward();
    EXPECT_GT(std::abs(looking.x), 0.01f) << "the tilt did not turn the view";
    EXPECT_LT(looking.y, 0.f);  // still looking down the track
}
