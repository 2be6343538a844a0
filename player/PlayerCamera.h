#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// Follows the runner with per-step smoothing; during jet-pack flight it rides higher and
// exactly flyModeOffset.z behind. Never turns the camera.
class PlayerCamera : public dl::Behaviour {
  public:
    enum class Cam { StartingCam = 0, NormalCam = 1, flyModeCam = 2, none = 3 };

    dl::Ref<dl::Transform> targetTrans;
    dl::Ref<dl::Transform> thisTransform;
    dl::Vec3 offset{0.f, 3.f, -8.f};         // only y is used: height above the runner
    dl::Vec3 flyModeOffset{0.f, 4.f, 12.f};  // y above the smoothed height, z behind
    inline static dl::Ref<PlayerCamera> Static;
    // Interpolation factors per physics step.
    float camChangeSpeedX = 0.1f, camChangeSpeedY = 0.1f, flyCamChangeY = 0.05f,
          camChangeSpeedZ = 0.1f;
    float camPositionX = 0.f, camPositionY = 0.f, camPositionZ = 0.f;
    Cam currentCam = Cam::NormalCam;

  protected:
    void onCreate() override;
    void onPhysicsStep() override;

  private:
    void followNormal(const dl::Vec3& runner);
    void followInFlight(const dl::Vec3& runner);
};
