/*
 * Being seen sets a flag; leaving the view with it set schedules the object's destruction, which a
 * return does not cancel.
 */
#include "track/Destroyer.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kLingerAfterView = 6.f;  // seconds
}  // namespace

void Destroyer::onBecameVisible() {
    isObjDestoy = true;
}

void Destroyer::onBecameInvisible() {
    if (isObjDestoy) dl::SceneObject::destroy(&object(), kLingerAfterView);
}
