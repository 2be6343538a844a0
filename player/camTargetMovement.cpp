#include "player/camTargetMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
// The vector equality the slide stops on: squared distance below 1e-10.
constexpr float kArrivedSquared = 1e-10f;
}  // namespace

void camTargetMovement::onStart() {
    thisTrans = &transform();
}

void camTargetMovement::onFrame() {
    if (!thisTrans) return;
    dl::Vec3 at =
        dl::moveTowards(thisTrans->localPosition(), targetPosition, speed * dl::Time::deltaTime());
    thisTrans->setLocalPosition(at);
    dl::Vec3 gap = at - targetPosition;
    if (glm::dot(gap, gap) < kArrivedSquared) setEnabled(false);
}
