// The splash: the game's name and coin fading in on the night sky, then the menu.
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "menus/LogoFadeIn.h"
#include "menus/Splashh.h"
#include "scenes/ads/AdManagerObjects.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {

void buildSplashScene() {
    using namespace overlay;
    constexpr Vec2 kCentre{0.5f, 0.5f};
    // The ad managers are made here once and kept for the app's life.
    ensureAdManagers();
    SceneObject& eye = SceneObject::create("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.addComponent<Camera>().clearColour = {0.04f, 0.05f, 0.1f, 1.f};

    SceneObject& canvas = createCanvasObject("Canvas");
    SceneObject& logo = group("Logo", canvas, {kCentre, {0.f, 60.f}, {700.f, 500.f}});
    auto& fade = logo.addComponent<LogoFadeIn>();
    fade.parts = {&image("Glow", logo, {kCentre, {0.f, 110.f}, {300.f, 300.f}},
                        iconSprite(Icon::SoftDot), {1.f, 0.8f, 0.3f, 0.5f}),
                  &image("Coin", logo, {kCentre, {0.f, 110.f}, {170.f, 170.f}},
                        iconSprite(Icon::Coin), colour::kGold),
                  &label("Name", logo, {kCentre, {0.f, -90.f}, {700.f, 150.f}}, "DASHLINE", 112.f,
                         colour::kGold),
                  &label("Tagline", logo, {kCentre, {0.f, -190.f}, {700.f, 50.f}},
                         "RUN  JUMP  ROLL  REPEAT", 34.f)};
    canvas.addComponent<Splashh>();
}

}  // namespace dl
