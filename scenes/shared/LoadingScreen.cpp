/*
 * Puts together a full-screen panel with a spinner and a caption, and attaches the two behaviours
 * that drive them, each given the element it works on.
 */
#include "scenes/shared/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "menus/LoadingRotation_QLMTONE.h"
#include "menus/loadingText.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {

SceneObject& buildLoadingScreen(SceneObject& parent) {
    using namespace overlay;
    constexpr Vec2 kCentre{0.5f, 0.5f};
    SceneObject& panel = cover("Loading", parent, {0.04f, 0.05f, 0.1f, 1.f});
    Image& spinner = image("Spinner", panel, {kCentre, {0.f, 60.f}, {160.f, 160.f}},
                           iconSprite(Icon::Restart), colour::kGold);
    auto& loader = panel.addComponent<LoadingRotation_QLMTONE>();
    loader.LoadinBg = &spinner.object();
    auto& caption = panel.addComponent<loadingText>();
    caption.loading =
        &label("Caption", panel, {kCentre, {0.f, -80.f}, {400.f, 70.f}}, "LOADING", 48.f);
    caption.TextArray = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    // Hidden only once both behaviours have their fields set, so the panel is complete whenever it
    // is first shown.
    panel.setActive(false);
    return panel;
}

}  // namespace dl
