#include "track/DoubleJumpMover.h"

#include "engine/physics/Collider.h"
#include "links/RunLinks.h"
#include "player/InputController.h"
#include "player/PlayerController_QLMTone.h"

// The launch itself happens at the runner's next grounded step, which reads the two flags.
void DoubleJumpMover::onTriggerEnter(dl::Collider& other) {
    const dl::SceneObject& toucher = other.object();
    if (!toucher.tagContains("Player") && !toucher.tagContains("coinTrigger")) return;
    if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->setTrigger("DoubleJumpTrigger");
    PlayerController_QLMTone::doubleJump = true;
    if (InputController* input = runlinks::find<InputController>()) input->isJump = true;
    runlinks::playSound("jumpTrigger");
    if (auto* pad = getComponent<dl::Collider>()) pad->setEnabled(false);
}
