#include "scenes/run/RunOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "scenes/run/OverlayAnimations.h"
#include "scenes/run/RunOverlayParts.h"

namespace dl {

RunOverlay buildRunOverlay(RunSceneKind kind, SoundController& sound) {
    SceneObject& canvas = createCanvasObject("Canvas");
    SceneObject& ui = createUiObject("IngameUI", &canvas);
    ui.getComponent<RectLayout>()->fillParent();
    auto& hud = ui.addComponent<IngameUiControlQLMTOne>();
    auto& bars = ui.addComponent<ProgressBarQLMTone>();
    // Later siblings draw over earlier ones: the HUD and the tutorial at the bottom, the modal
    // panels above them, the loading panel over everything.
    buildHudPanel(ui, hud, bars);
    if (kind == RunSceneKind::Normal) buildTutorial(ui, hud);
    buildPauseMenu(ui, hud);
    buildContinueOffer(ui, hud);
    buildEndScreen(ui, hud, sound);
    buildStartDialog(ui, hud);
    buildLoadingPanel(ui, hud);
    RunOverlayAnimator paths{overlaypaths::kContinueTimer, overlaypaths::kContinueBox,
                             overlaypaths::kCoinIcon};
    hud.InGameAnimator = &ui.addComponent<Animator>(makeRunOverlayAnimator(paths));
    return {&canvas, &hud};
}

}  // namespace dl
