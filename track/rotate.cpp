/*
 * Turns the object each frame by its rate times frame time.
 */
#include "track/rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void rotate::onFrame() {
    transform().rotate(rotation * dl::Time::deltaTime(), dl::Space::World);
}
