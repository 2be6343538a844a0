#include "run_ui/CountDown.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "links/RunLinks.h"
#include "track/GameControllerQLMTONE.h"

namespace {

constexpr int kImageSteps = 4;      // steps 0 to 3 show an image; the next one ends it
constexpr float kImageScale = 6.f;  // the last image is shown at half that
constexpr float kRemoveDelay = 0.1f;

}  // namespace

void CountDown::onStart() {
    gameControllerScript = runlinks::find<GameControllerQLMTONE>("GameController");
    tweenPunch();
}

void CountDown::tweenPunch() {
    transform().setLocalScale(dl::Vec3(kImageScale));
    auto* renderer = getComponent<dl::MeshRenderer>();
    if (i < kImageSteps) {
        if (i == kImageSteps - 1) transform().setLocalScale(dl::Vec3(kImageScale / 2.f));
        if (renderer && i < static_cast<int>(CountDownTextures.size()))
            renderer->material().setMainTexture(CountDownTextures[i]);
    } else {
        if (renderer) renderer->setEnabled(false);
        dl::SceneObject::destroy(&object(), kRemoveDelay);
    }
    i += 1;
}

void CountDown::onDisable() {
    // A scene being left takes the HUD and the run controller with it; nothing to start then.
    if (hudParent && !hudParent->isDestroying()) hudParent->setActive(true);
    GameControllerQLMTONE* controller = gameControllerScript.get();
    if (controller && !controller->isDestroying()) controller->ON_GAME_Start();
}
