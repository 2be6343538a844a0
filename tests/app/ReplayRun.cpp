#include "tests/app/ReplayRun.h"

#include <cmath>

#include "app/GameRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/GameScenes.h"
#include "tests/app/FrameHasher.h"
#include "tests/store/TempFolder.h"

namespace dl::test {
namespace {

std::string startButtonName() {
    IngameUiControlQLMTOne* hud = IngameUiControlQLMTOne::Static.get();
    if (!hud || !hud->missionDia) return "";
    Button* b = hud->missionDia->getComponentInChildren<Button>();
    return b ? b->object().name() : "";
}

}  // namespace

bool gameSceneRegistered(const std::string& name) {
    Engine scratch;
    registerGameScenes();
    return SceneManager::findScene(name) != nullptr;
}

ReplayOutcome play(const Replay& replay) {
    TempFolder folder;
    RunOptions options;
    options.headless = true;
    options.scene = replay.scene;
    options.seed = replay.seed;
    options.prefsFile = folder.file("prefs.db");
    options.inputScript = folder.file("input.txt");

    ReplayOutcome outcome;
    GameRuntime runtime(options);
    if (!(outcome.started = runtime.startFirstScene())) return outcome;
    writeFile(options.inputScript, replay.script ? replay.script(startButtonName()) : "");
    if (!runtime.loadInputScript(outcome.error)) return outcome;

    FrameHasher hasher;
    const auto frames = std::llround(replay.seconds / Engine::kHeadlessFrame);
    for (; outcome.frames < frames && !runtime.engine().quitRequested(); ++outcome.frames) {
        runtime.engine().frame(Engine::kHeadlessFrame);
        hasher.addFrame();
    }
    outcome.hash = hasher.value();
    if (SceneObject* runner = SceneObject::findWithTag("Player"))
        outcome.runnerZ = runner->transform().position().z;
    return outcome;
}

}  // namespace dl::test
