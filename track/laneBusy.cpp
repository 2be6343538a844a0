/*
 * Marks a lane as busy for a short time after an obstacle enters the trigger. Entry sets the flag
 * and colour, then schedules lateDeactive, which clears both; leaving can only repaint.
 */
#include "track/laneBusy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace {

const dl::Vec4 kBusyColour{1.f, 0.f, 0.f, 1.f};
const dl::Vec4 kFreeColour{1.f, 1.f, 1.f, 1.f};

void paint(dl::SceneObject& marker, const dl::Vec4& colour) {
    if (auto* renderer = marker.getComponent<dl::MeshRenderer>()) {
        renderer->material().setColour(colour);
    }
}

bool isObstacle(const dl::Collider& other) {
    return other.object().tagContains("Obstacle");
}

}  // namespace

laneBusy::laneBusy() {
    // The invoke in onTriggerEnter names the method by this string, so the two must match.
    registerMethod("lateDeactive", &laneBusy::lateDeactive);
}

void laneBusy::onEnable() {
    if (auto* renderer = getComponent<dl::MeshRenderer>()) renderer->setEnabled(false);
}

// The marker frees itself 0.8 s after an obstacle came in, even if it is still inside.
void laneBusy::onTriggerEnter(dl::Collider& other) {
    if (!isObstacle(other)) return;
    IsBusy = true;
    paint(object(), kBusyColour);
    lastTime = dl::Time::timeSinceLevelLoad();
    invoke("lateDeactive", 0.8f);
}

void laneBusy::lateDeactive() {
    paint(object(), kFreeColour);
    IsBusy = false;
}

void laneBusy::onTriggerLeave(dl::Collider& other) {
    if (!isObstacle(other)) return;
    // Leaving 0.5 s after the last entry changes nothing here: the colour waits for lateDeactive
    // at 0.8 s.
    if (dl::Time::timeSinceLevelLoad() - lastTime > 1.f) paint(object(), kFreeColour);
}
