#include "app/GameRuntime.h"

#include <filesystem>

#include "ads/AdIdentifiers.h"
#include "app/AutoplayBot.h"
#include "app/GameReport.h"
#include "app/LaunchChecks.h"
#include "app/RunReport.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/animation/AnimationSubsystem.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputJournal.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSubsystem.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/platform/GameScreen.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreSubsystem.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsRanges.h"
#include "scenes/GameScenes.h"
#include "scenes/sounds/ClipCache.h"

namespace dl {

GameRuntime::GameRuntime(const RunOptions& options, std::unique_ptr<AudioDevice> audioDevice,
                         bool ownRender)
    : options_(options) {
    // Without --seed every launch plays another course; the report tells which.
    seed_ = options_.seed ? *options_.seed : Random::freshSeed();
    Random::setSeed(seed_);
    // The synthesised sounds are kept beside the saved progress, so later starts read them.
    sounds::useClipCache(
        (std::filesystem::path(storePath(options_)).parent_path() / "sounds.cache").string());
    Platform::setActsAsAndroid(options_.actAsAndroid);
    addServices(std::move(audioDevice), ownRender);
    if (options_.actAsAndroid) addAdNetworks();
    if (options_.autoplay) {
        bot_ = std::make_unique<AutoplayBot>(options_.autoplayPaysAtRandom
                                                 ? AutoplayBot::Payment::AtRandomMoment
                                                 : AutoplayBot::Payment::AtOnce);
        input_->addSource(*bot_);
    }
    if (!options_.recordFile.empty()) {
        recording_ = std::make_unique<InputJournal>();
        input_->setRecorder([this](const InputEvent& e) { recording_->record(e); });
    }
}

GameRuntime::~GameRuntime() {
    if (script_) input_->removeSource(*script_);
    if (bot_) input_->removeSource(*bot_);
    engine_.shutdown();
}

// The order is the order of each frame's hooks: input is applied first and routed to the
// UI, physics steps, animators advance, audio follows the sources, the renderer computes
// visibility and draws, and the store commits last, after everything else has written.
void GameRuntime::addServices(std::unique_ptr<AudioDevice> audioDevice, bool ownRender) {
    auto input = std::make_unique<InputSubsystem>();
    input_ = input.get();
    // The game plays on a screen of its own shape inside the size asked for, as in a window.
    const GameScreen screen = GameScreen::inside(options_.width, options_.height);
    input_->setScreenSize(screen.width, screen.height);
    engine_.addSubsystem(std::move(input));
    engine_.addSubsystem(std::make_unique<UiSubsystem>(input_));
    engine_.addSubsystem(std::make_unique<PhysicsSubsystem>());
    engine_.addSubsystem(std::make_unique<AnimationSubsystem>());
    engine_.addSubsystem(std::make_unique<AudioSubsystem>(std::move(audioDevice)));
    if (ownRender) {
        auto render = std::make_unique<RenderSubsystem>();
        render_ = render.get();
        render_->setScreenSize(screen.width, screen.height);
        engine_.addSubsystem(std::move(render));
    }
    StoreOptions store;
    store.limits = PrefsKeys::rangeOf;  // what the game reads back is checked (files get edited)
    engine_.addSubsystem(
        std::make_unique<StoreSubsystem>(SqliteStore::open(storePath(options_), store)));
}

// Acting as Android, the ads come from the simulated networks (an Android build links the phone
// SDKs' adapters instead); elsewhere the null networks answer and nothing of the ads shows.
// The testers' settings in the store come first, the command line's over them. Added after the
// store, so that the settings can be read, and after the UI, which it must follow each frame.
void GameRuntime::addAdNetworks() {
    SimulatedAdSettings settings = simulatedAdAccounts();
    settings.readStore();
    if (options_.adsFailRate) settings.setFailRate(*options_.adsFailRate);
    if (options_.adsDelay) settings.setDelay(*options_.adsDelay);
    auto ads = std::make_unique<SimulatedAdNetworks>(std::move(settings));
    ads_ = ads.get();
    engine_.addSubsystem(std::move(ads));
}

bool GameRuntime::loadInputScript(std::string& error) {
    std::unique_ptr<InputScript> script;
    if (!loadLaunchScript(options_, script, error)) return false;
    useInputScript(std::move(script));
    return true;
}

void GameRuntime::useInputScript(std::unique_ptr<InputScript> script) {
    if (script_) input_->removeSource(*script_);
    script_ = std::move(script);
    if (script_) input_->addSource(*script_);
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

std::string GameRuntime::report(long long frames, double simSeconds) {
    if (!reportInstalled_) {
        installGameReport();
        if (bot_) installAutoplayReport(*bot_);
        reportInstalled_ = true;
    }
    return RunReport::build(frames, simSeconds);
}

bool GameRuntime::saveRecording(long long frames) const {
    if (!recording_) return true;
    // The screen the run played on (a window may have been given another size than asked).
    RunOptions played = options_;
    played.width = input_->state().screenWidth();
    played.height = input_->state().screenHeight();
    const std::string header =
        "The input of a dashline run, the bot's included. From the saved progress the run\n"
        "started with, this replays the same run:\n  " +
        replayCommand(played, seed_, frames, options_.recordFile);
    return recording_->save(options_.recordFile, header);
}

}  // namespace dl
