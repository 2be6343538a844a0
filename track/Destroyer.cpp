/*
 * Turns visibility changes into a delayed removal: leaving the view schedules a call by its
 * registered name, and returning cancels it.
 */
#include "track/Destroyer.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kLingerAfterView = 6.f;  // seconds
}  // namespace

Destroyer::Destroyer() {
    registerMethod("ForgetUnseen", &Destroyer::ForgetUnseen);
}

void Destroyer::onBecameVisible() {
    isObjDestoy = true;
    cancelInvoke("ForgetUnseen");
}

void Destroyer::onBecameInvisible() {
    // Without an earlier sighting nothing is scheduled.
    if (isObjDestoy) invoke("ForgetUnseen", kLingerAfterView);
}

void Destroyer::ForgetUnseen() {
    dl::SceneObject::destroy(&object());
}
