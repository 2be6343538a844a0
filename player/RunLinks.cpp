/*
 * Looks up the run scene's managers afresh on each call and keeps no pointer of its own. Results
 * can be null, so they need a test at each use.
 */
#include "player/RunLinks.h"

#include "engine/core/SceneObject.h"
#include "player/PlayerEnemyController.h"
#include "player/curverSetter.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "run_ui/SoundController.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"

namespace runlinks {

GameControllerQLMTONE* runController() {
    return GameControllerQLMTONE::Static.get();
}

IngameUiControlQLMTOne* hud() {
    return IngameUiControlQLMTOne::Static.get();
}

ProgressBarQLMTone* timerBars() {
    IngameUiControlQLMTOne* overlay = hud();
    // Null means that either the HUD or its progressBarScript is missing.
    return overlay ? overlay->progressBarScript.get() : nullptr;
}

ObstacleGeneratorQLMTone* obstacleGenerator() {
    return ObstacleGeneratorQLMTone::Static.get();
}

PlayerEnemyController* pursuer() {
    return PlayerEnemyController::Static.get();
}

SoundController* sound() {
    return SoundController::Static.get();
}

curverSetter* worldBend() {
    // Found by tag rather than through a Static reference; a tagged object without the component
    // also gives null.
    dl::SceneObject* controller = dl::SceneObject::findWithTag("GameController");
    return controller ? controller->getComponent<curverSetter>() : nullptr;
}

void playSound(const char* name) {
    // Without a sound service the effect is dropped, so callers need no check.
    if (SoundController* service = sound()) service->playSoundFromName(name);
}

}  // namespace runlinks
