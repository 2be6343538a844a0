#include "track/DoubleJumpMover.h"

#include "engine/physics/Collider.h"
#include "player/InputController.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/SoundController.h"

// The launch itself happens at the runner's next grounded step, which reads the two flags.
void DoubleJumpMover::onTriggerEnter(dl::Collider& other) {
    const dl::SceneObject& toucher = other.object();
    if (!toucher.tagContains("Player") && !toucher.tagContains("coinTrigger")) return;
    if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->setTrigger("DoubleJumpTrigger");
    PlayerController_QLMTone::doubleJump = true;
    if (InputController::Static) InputController::Static->isJump = true;
    if (SoundController::Static) SoundController::Static->playSoundFromName("jumpTrigger");
    if (auto* pad = getComponent<dl::Collider>()) pad->setEnabled(false);
}
