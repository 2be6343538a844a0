/*
 * Runs the logo fade each frame while a delayed call waits to open the menu; a touch takes the
 * same route early through loadMenuLevel. Without a logo or renderer only the fade is skipped.
 */
#include "menus/SpalshScreen.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kOpaque = 255.f;
constexpr float kEasePerFrame = 0.01f;
constexpr int kNeverSleep = -1;

}  // namespace

SpalshScreen::SpalshScreen() {
    registerMethod("loadMenuLevel", &SpalshScreen::loadMenuLevel);
}

void SpalshScreen::onStart() {
    invoke("loadMenuLevel", kWait);
    dl::Platform::setSleepTimeout(kNeverSleep);
}

void SpalshScreen::onFrame() {
    auto* renderer = logo ? logo->getComponent<dl::MeshRenderer>() : nullptr;
    if (renderer) {
        dl::Material& material = renderer->material();
        c = material.colour();
        // From 0 the value becomes 2.55, then about 5.07. The step is per frame, so a higher frame
        // rate fades faster.
        alphaValue += (kOpaque - alphaValue) * kEasePerFrame;
        c.w = alphaValue;
        material.setColour(c);
    }
    if (dl::Input::pointerHeld()) loadMenuLevel();
    if (dl::Input::key(dl::Key::Escape)) dl::Platform::quit();
}

void SpalshScreen::loadMenuLevel() {
    dl::SceneManager::loadScene("Mainmenu");
}
