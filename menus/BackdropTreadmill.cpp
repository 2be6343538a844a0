/*
 * Advances the object along local z, scaled by frame time.
 */
#include "menus/BackdropTreadmill.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void BackdropTreadmill::onFrame() {
    dl::Vec3 at = transform().localPosition();
    at.z += speed * dl::Time::deltaTime();
    // The remainder keeps the overshoot: with period 55, 55.2 becomes 0.2.
    if (period > 0.f) at.z = std::fmod(at.z, period);
    transform().setLocalPosition(at);
}
