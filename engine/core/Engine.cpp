/*
 * Runs the game loop: a frame advances the clock, takes the fixed physics steps that have come
 * due, then runs frame hooks, timers, sequences and after-frame hooks. Destroyed objects are
 * flushed and a pending scene entered near the end, once those passes are over. In the physics,
 * frame and after-frame stages the behaviours go before the subsystems. Behaviours are started
 * before a physics or frame pass, because a pass skips those that have not started.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Dispatch.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/World.h"

namespace dl {
namespace {
Engine* g_current = nullptr;
// Counts scene loads across every engine of the process, so no two loads share a serial.
std::uint64_t g_sceneLoads = 0;
}  // namespace

Engine::Engine()
    : world_(std::make_unique<World>()),
      timers_(std::make_unique<TimerQueue>()),
      sequences_(std::make_unique<SequenceRunner>()) {
    // Engines nest like a stack: the destructor makes the previous one current again, so they must
    // be destroyed in the reverse order of construction.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Runs while this engine is still current, since hooks called on the way out may reach it
    // through current().
    shutdown();
    subsystems_.clear();
    ownedSubsystems_.clear();
    g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine exists");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

void Engine::addSubsystem(Subsystem& s) {
    subsystems_.push_back(&s);
}

void Engine::addSubsystem(std::unique_ptr<Subsystem> s) {
    // The pointer is taken before the move empties s. Owned and borrowed subsystems share this one
    // list, which sets the call order.
    subsystems_.push_back(s.get());
    ownedSubsystems_.push_back(std::move(s));
}

void Engine::removeSubsystem(Subsystem& s) {
    std::erase(subsystems_, &s);
}

void Engine::behaviourPass(int pass, void (*hook)(Behaviour&)) {
    for (Behaviour* b : world_->passSnapshot(pass)) {
        // Tested per behaviour, because a hook earlier in the pass may have disabled or destroyed
        // this one.
        if (b->isStarted() && b->isActiveAndEnabled() && !b->isDestroying()) hook(*b);
    }
}

void Engine::physicsSteps() {
    clock_.fixedAccumulator += clock_.deltaTime;
    // A small tolerance so that 50 steps of 0.02 s fit exactly in one second of frames.
    constexpr double kEpsilon = 1e-7;
    // Time left over carries into the next frame: from an empty accumulator, a frame of 0.05 s
    // takes two steps of 0.02 s and keeps 0.01 s.
    while (clock_.fixedAccumulator + kEpsilon >= Clock::kFixedStep) {
        clock_.fixedAccumulator -= Clock::kFixedStep;
        // Repeated for each step, so that a behaviour created in one step can be started before
        // the next.
        world_->runPendingStarts();
        clock_.inPhysicsStep = true;
        behaviourPass(int(Behaviour::Pass::PhysicsStep), &Dispatch::physicsStep);
        ++clock_.physicsStepCount;
        for (Subsystem* s : subsystems_) s->physicsStep(Clock::kFixedStep);
        clock_.inPhysicsStep = false;
    }
}

void Engine::frame(float unscaledDt) {
    if (unscaledDt < 0.f) unscaledDt = 0.f;
    // The cap bounds the physics steps one long stall can cause; the unscaled clock still counts
    // the full time.
    float capped = std::min(unscaledDt, Clock::kMaxFrameTime);
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = unscaledDt;
    clock_.unscaledTime += unscaledDt;
    clock_.deltaTime = capped * clock_.timeScale;
    clock_.gameTime += clock_.deltaTime;

    for (Subsystem* s : subsystems_) s->beginFrame(unscaledDt);
    physicsSteps();

    // Needed even after the physics steps, as a short frame may have taken none and the last step
    // may have queued new starts.
    world_->runPendingStarts();
    behaviourPass(int(Behaviour::Pass::Frame), &Dispatch::frame);
    for (Subsystem* s : subsystems_) s->frameStep(clock_.deltaTime, unscaledDt);

    timers_->runDue(clock_.gameTime);
    sequences_->runDue(clock_.gameTime, clock_.frameCount);

    behaviourPass(int(Behaviour::Pass::AfterFrame), &Dispatch::afterFrame);
    for (Subsystem* s : subsystems_) s->afterFrame();

    world_->flushDestroyed();
    loadPendingScene();
    for (Subsystem* s : subsystems_) s->endFrame();
}

void Engine::runFrames(int count, float unscaledDt) {
    for (int i = 0; i < count && !quitRequested_; ++i) frame(unscaledDt);
}

void Engine::runSeconds(double seconds, float unscaledDt) {
    // Adding 0.5 rounds to the nearest frame: one second of 1/60 s frames gives 60 even if the
    // division lands just under it.
    auto frames = static_cast<long long>(seconds / unscaledDt + 0.5);
    for (long long i = 0; i < frames && !quitRequested_; ++i) frame(unscaledDt);
}

void Engine::loadPendingScene() {
    if (!scenes_.pending) return;
    // With a count of 2, two frame ends pass and the third enters the scene.
    if (scenes_.pendingFrames > 0) {
        --scenes_.pendingFrames;
        return;
    }
    const SceneInfo* scene = scenes_.pending;
    // Cleared first, so that a load requested while the scene is being entered stays pending.
    scenes_.pending = nullptr;
    enterScene(*scene);
}

void Engine::enterScene(const SceneInfo& scene) {
    // The old scene's behaviours die with their objects, and their calls and sequences
    // with them (a dead owner's entries are dropped).
    world_->destroySceneObjects();
    // Set after the old objects are torn down and before the build, so that code run by the build
    // sees the new scene as active.
    scenes_.activeIndex = scene.buildIndex;
    scenes_.activeName = scene.name;
    scenes_.loadSerial = ++g_sceneLoads;
    clock_.sceneLoadTime = clock_.gameTime;
    SceneInfo copy = scene;  // the build may register scenes and move the registry
    world_->beginBuild();
    if (copy.build) copy.build();
    world_->endBuild();
    for (Subsystem* s : subsystems_) s->sceneLoaded();
}

bool Engine::startScene(int buildIndex) {
    const SceneInfo* s = SceneManager::findScene(buildIndex);
    if (!s) {
        Log::line("scene #" + std::to_string(buildIndex) + " is not in the scene list");
        return false;
    }
    enterScene(*s);
    return true;
}

bool Engine::startScene(const std::string& name) {
    const SceneInfo* s = SceneManager::findScene(name);
    if (!s) {
        Log::line("scene " + name + " is not in the scene list");
        return false;
    }
    enterScene(*s);
    return true;
}

void Engine::applicationPause(bool paused) {
    for (Subsystem* s : subsystems_) s->applicationPause(paused);
    // Behaviours that have not started yet are told too, unlike in the frame passes.
    for (Behaviour* b : world_->behaviourSnapshot())
        if (b->isActiveAndEnabled() && !b->isDestroying()) Dispatch::applicationPause(*b, paused);
}

// The objects go first, so that whatever their disable and destroy hooks write still reaches
// the services (the store commits and closes in its own shutdown, after them).
void Engine::shutdown() {
    // Makes a second call harmless, such as the destructor's after an explicit shutdown.
    if (shutDown_) return;
    shutDown_ = true;
    sequences_->clear();
    timers_->clear();
    world_->destroyAll();
    for (Subsystem* s : subsystems_) s->shutdown();
}

}  // namespace dl
