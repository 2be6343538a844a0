/*
 * Turns the object in proportion to frame time, whatever the frame rate.
 */
#include "track/WheelsRotating.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 500.f;
}  // namespace

// Does not wait for isVisible; a 0.02 s frame turns 10 degrees.
void WheelsRotating::onFrame() {
    transform().rotate({0.f, 0.f, kDegreesPerSecond * dl::Time::deltaTime()}, dl::Space::Self);
}

void WheelsRotating::onBecameVisible() {
    isVisible = true;
}
