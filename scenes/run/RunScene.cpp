#include "scenes/run/RunScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/InputController.h"
#include "player/camTargetMovement.h"
#include "run_ui/CountDown.h"
#include "run_ui/CountDownTicker.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/ads/AdManagerObjects.h"
#include "scenes/run/RunCameraRig.h"
#include "scenes/run/RunOverlay.h"
#include "scenes/run/RunWorlds.h"
#include "scenes/run/RunnerRig.h"
#include "scenes/run/TrackRig.h"
#include "scenes/shared/RunSoundRig.h"
#include "scenes/shared/Sun.h"
#include "scenes/world/WorldContent.h"

namespace dl {
namespace {

RunTuning trackTuning(RunSceneKind kind) {
    return kind == RunSceneKind::Training ? RunTuning::training() : RunTuning::normal();
}

// "3", "2", "1", "GO!" on a quad floating ahead of the camera, one a second.
void buildCountDown(SceneObject& camera, SceneObject* hud) {
    SceneObject& quad = SceneObject::create("CountDown");
    quad.transform().setParent(&camera.transform(), false);
    // It flies in from far ahead once time runs, and stops in front of the camera.
    quad.transform().setLocalPosition({0.f, 1.8f, 60.f});
    auto& flyIn = quad.addComponent<camTargetMovement>();
    flyIn.targetPosition = {0.f, 1.8f, 14.f};
    flyIn.speed = 90.f;
    auto material = Material::make(Vec4(1.f));
    material->blend = BlendMode::Transparent;
    material->unlit = true;
    material->fog = false;
    material->bend = false;
    // Over the road and the runner: on its way in from far ahead it passes below the road's
    // surface, which would otherwise swallow half of it.
    material->onTop = true;
    material->queueOffset = 100;
    quad.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::quad(1.f, 1.f)), material);
    auto& countDown = quad.addComponent<CountDown>();
    const Vec4 outline{0.1f, 0.1f, 0.15f, 1.f};
    for (const char* step : {"3", "2", "1"})
        countDown.CountDownTextures.push_back(
            ProceduralTextures::label(step, {1.f, 0.85f, 0.2f, 1.f}, outline));
    countDown.CountDownTextures.push_back(
        ProceduralTextures::label("GO!", {0.35f, 0.95f, 0.4f, 1.f}, outline));
    countDown.hudParent = hud;
    quad.addComponent<CountDownTicker>();  // after the countdown: it starts after its first step
}

}  // namespace

void buildRunScene(RunSceneKind kind) {
    const RunTuning tuning = trackTuning(kind);
    const WorldContent& content = worldContentFor(tuning);
    // First, so that the managers start before the overlay: the secondary manager's start sets
    // the time scale to 1, and the overlay's start then stops time behind the mission dialog.
    ensureAdManagers();
    buildSun();
    RunnerRig runner =
        buildRunner(RunnerTuning::forScene(kind), Playerselection_QLmtone::PlayerIndex);
    // The world screen's last choice, saved; the run scene itself is the same for every world.
    const RunWorlds worlds = RunWorlds::opening(content, savedOpeningWorld());
    // The camera comes before the run controller, which takes the main camera when enabled.
    SceneObject& camera = buildRunCamera(*runner.player, content, worlds.looks);
    buildPursuer(*runner.player);
    buildTrack(content, tuning, *runner.player, worlds);
    SoundController& sound = buildRunSound();
    SceneObject::create("InputController").addComponent<InputController>();
    RunOverlay overlay = buildRunOverlay(kind, sound);
    if (kind == RunSceneKind::Training) buildCountDown(camera, overlay.hud->HUD.get());
}

void registerRunScenes() {
    SceneManager::registerScene(kNormalRunSceneIndex, kNormalRunScene,
                                [] { buildRunScene(RunSceneKind::Normal); });
    SceneManager::registerScene(kTrainingRunSceneIndex, kTrainingRunScene,
                                [] { buildRunScene(RunSceneKind::Training); });
}

}  // namespace dl
