#include "track/DoubleJumpMover.h"

#include "engine/physics/Collider.h"
#include "links/InputLink.h"
#include "links/RunLinks.h"
#include "links/RunnerLink.h"

// The launch itself happens at the runner's next grounded step, which reads the two flags.
void DoubleJumpMover::onTriggerEnter(dl::Collider& other) {
    const dl::SceneObject& toucher = other.object();
    if (!toucher.tagContains("Player") && !toucher.tagContains("coinTrigger")) return;
    if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->setTrigger("DoubleJumpTrigger");
    RunnerLink::doubleJump = true;
    if (InputLink* input = runlinks::find<InputLink>()) input->isJump = true;
    runlinks::playSound("jumpTrigger");
    if (auto* pad = getComponent<dl::Collider>()) pad->setEnabled(false);
}
