#include "scenes/menu/MenuBackdrop.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"
#include "menus/BackdropTreadmill.h"
#include "menus/Playerselection_QLmtone.h"
#include "scenes/shared/CharacterLooks.h"
#include "scenes/shared/RunnerAnimator.h"
#include "scenes/shared/Sun.h"
#include "scenes/world/TempleWorld.h"
#include "track/WorldLookBlender.h"
#include "track/groundDestroyer.h"

namespace dl {
namespace {

constexpr float kStretch = 55.f;
// Copies of one stretch, by origin: the view reaches about 90 units behind the runner, who
// walks the treadmill from 0 to one stretch on.
constexpr float kCopies[] = {-2.f * kStretch, -kStretch, 0.f, kStretch};

void buildTrack() {
    const Template stretch = TempleWorld::segments(makeSceneryKit(), kStretch).front();
    for (float z : kCopies) {
        SceneObject* copy = stretch.clone({0.f, 0.f, z});
        // The menu has no runner to leave the stretches behind.
        if (auto* remover = copy ? copy->getComponent<groundDestroyer>() : nullptr)
            SceneObject::destroy(remover);
    }
}

// The chosen character, running; the camera ahead of it, looking back at it.
Camera& buildRunnerAndCamera() {
    SceneObject& treadmill = SceneObject::create("Treadmill");
    treadmill.addComponent<BackdropTreadmill>().period = kStretch;
    const auto& looks = characterLooks();
    const std::size_t index = static_cast<std::size_t>(Playerselection_QLmtone::PlayerIndex);
    const CharacterLook& look = looks[index < looks.size() ? index : 0];
    auto material = Material::make(Vec4(1.f), makePaletteTexture(look.palette));
    SceneObject& figure = buildCharacterModel(look.name, treadmill, look.build, material);
    figure.addComponent<Animator>(makeRunnerAnimator());

    SceneObject& eye = SceneObject::create("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.transform().setParent(&treadmill.transform(), false);
    eye.transform().setLocalPosition({1.4f, 2.9f, 8.5f});
    eye.transform().setLocalEulerAngles({16.f, 190.f, 0.f});
    auto& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 55.f;
    camera.farClip = 300.f;
    const WorldLook temple = TempleWorld::look();
    eye.addComponent<WorldLookBlender>().looks = {temple, temple};
    return camera;
}

}  // namespace

Camera& buildMenuBackdrop() {
    ShaderGlobals::clear();  // the run's world bend stays behind in the run
    buildSun();
    buildTrack();
    return buildRunnerAndCamera();
}

}  // namespace dl
