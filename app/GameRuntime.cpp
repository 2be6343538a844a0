#include "app/GameRuntime.h"

#include "engine/animation/AnimationSubsystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreSubsystem.h"
#include "scenes/GameScenes.h"

namespace dl {

GameRuntime::GameRuntime(const RunOptions& options) : options_(options) {
    if (options_.seed) Random::setSeed(*options_.seed);
    Platform::setActsAsAndroid(options_.actAsAndroid);
    addServices();
}

GameRuntime::~GameRuntime() {
    engine_.shutdown();
}

void GameRuntime::addServices() {
    // Order matters: the store commits last in the frame, after everything else wrote.
    engine_.addSubsystem(std::make_unique<AnimationSubsystem>());
    std::string path = options_.prefsFile.empty() ? defaultStorePath() : options_.prefsFile;
    engine_.addSubsystem(std::make_unique<StoreSubsystem>(SqliteStore::open(path)));
}

bool GameRuntime::startFirstScene() {
    registerGameScenes();
    if (!options_.scene.empty()) return engine_.startScene(options_.scene);
    const auto& scenes = SceneManager::scenes();
    if (scenes.empty()) {
        Log::line("no scenes are registered");
        return false;
    }
    return engine_.startScene(scenes.front().buildIndex);
}

}  // namespace dl
