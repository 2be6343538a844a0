#include "player/rotateCameraOnAcceleration_QLMTone.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void rotateCameraOnAcceleration_QLMTone::onFrame() {
    // About a tenth of the gap per second: a slow drift, never a snap. Acceleration is in g.
    target = dl::lerp(target, 5.f * dl::Input::acceleration().x, 0.1f * dl::Time::deltaTime());
    transform().setEulerAngles(dl::Vec3{-target, 5.f * target, 0.f});
}
