/*
 * Reads the controller's `Static` handle first and searches the scene by tag only while that
 * handle is empty, so callers must still expect null.
 */
#include "run_ui/RunController.h"

#include "engine/core/SceneObject.h"
#include "track/GameControllerQLMTONE.h"

GameControllerQLMTONE* currentRunController() {
    if (GameControllerQLMTONE* published = GameControllerQLMTONE::Static.get()) return published;
    dl::SceneObject* holder = dl::SceneObject::findWithTag("GameController");
    return holder ? holder->getComponent<GameControllerQLMTONE>() : nullptr;
}
