/*
 * Moves the object along its own negative z each frame, seen or not.
 */
#include "track/ObstacleMoving.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ObstacleMoving::onFrame() {
    transform().translate({0.f, 0.f, -kSpeed * dl::Time::deltaTime()}, dl::Space::Self);
}

void ObstacleMoving::onBecameVisible() {
    isVisible = true;
}
