/*
 * Compares the wanted state with the shown one after each frame and touches stage and cameras only
 * when they differ.
 */
#include "menus/CharacterStageSwitch.h"

#include "engine/core/SceneObject.h"

void CharacterStageSwitch::onAfterFrame() {
    const bool show = wanted();
    if (show == stageShown()) return;
    // Without a builder the stage stays empty, and the next line returns before the backdrop
    // camera is switched off.
    if (show && !stage_ && buildStage) stage_ = &buildStage();
    if (!stage_) return;
    stage_->setActive(show);
    if (dl::Camera* backdrop = backdropCamera.get()) backdrop->setEnabled(!show);
}

bool CharacterStageSwitch::stageShown() const {
    return stage_ && stage_->activeSelf();
}

bool CharacterStageSwitch::wanted() const {
    for (const dl::ObjectRef& panel : panels)
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}
