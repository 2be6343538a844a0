#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

// Looks sideways before the runner changes lane. Only the nearest collider along a world-axis
// ray decides, so a coin in front of an obstacle leaves the side open.
class PlayerObstacleCheck_QLMTone : public dl::Behaviour {
  public:
    // How far sideways an obstacle still blocks a lane change, in world units.
    static constexpr float kProbeLength = 8.f;

    dl::Ref<dl::Transform> thisTrans;
    dl::RaycastHit hit;
    dl::Vec3 charPositionOffset{0.f};  // added to the origin of the right-hand ray only

    bool CheckLeftSide();
    bool CheckRightSide();

  protected:
    void onStart() override;

  private:
    bool blockedAlong(const dl::Vec3& origin, const dl::Vec3& direction);
    dl::Vec3 probePosition() const;
};
