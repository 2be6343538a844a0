#include "menus/LoadingRotation_QLMTONE.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "run_ui/MissionSSSS.h"

namespace {

// Positions in the scene list: the menu is 1, every run scene 2 or more.
constexpr int kMenuScene = 1;
constexpr int kFirstRunScene = 2;

}  // namespace

LoadingRotation_QLMTONE::LoadingRotation_QLMTONE() {
    registerMethod("StartGame", &LoadingRotation_QLMTONE::StartGame);
    registerMethod("StartGameplay", &LoadingRotation_QLMTONE::StartGameplay);
}

void LoadingRotation_QLMTONE::onStart() {
    scheduleLoad();
}

// The first showing is handled by the start, which comes after it.
void LoadingRotation_QLMTONE::onEnable() {
    if (isStarted()) scheduleLoad();
}

void LoadingRotation_QLMTONE::onDisable() {
    cancelInvoke();
}

void LoadingRotation_QLMTONE::scheduleLoad() {
    const int scene = dl::SceneManager::activeSceneIndex();
    if (scene == kMenuScene) invoke("StartGame", kMenuWait);
    if (scene >= kFirstRunScene) invoke("StartGameplay", kRunWait);
}

void LoadingRotation_QLMTONE::onFrame() {
    // A fixed turn per frame, whatever the frame time.
    if (LoadinBg) LoadinBg->transform().rotate(dl::Vec3(0.f, 0.f, kDegreesPerFrame));
}

void LoadingRotation_QLMTONE::StartGame() {
    loadRunScene();
}

void LoadingRotation_QLMTONE::StartGameplay() {
    loadRunScene();
}

void LoadingRotation_QLMTONE::loadRunScene() {
    dl::SceneManager::loadSceneInBackground(MissionSSSS::Train == 1 ? "gameplay T" : "gamePlay");
}
