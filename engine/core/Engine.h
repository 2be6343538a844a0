#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace dl {

class Subsystem;
class World;
class TimerQueue;
class SequenceRunner;

// The engine: one game loop on one thread. Exactly one engine is current at a time (the one
// most recently constructed); the static facades (Time, SceneObject::find, SceneManager …)
// reach it.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // Subsystems are called in the order added; the engine does not own them unless given.
    void addSubsystem(Subsystem& subsystem);
    void addSubsystem(std::unique_ptr<Subsystem> subsystem);
    void removeSubsystem(Subsystem& subsystem);

    // One frame of the loop with the given real (unscaled) frame time in seconds.
    void frame(float unscaledDt);
    // Headless frames are exactly 1/60 s.
    static constexpr float kHeadlessFrame = 1.f / 60.f;
    void runFrames(int count, float unscaledDt = kHeadlessFrame);
    void runSeconds(double seconds, float unscaledDt = kHeadlessFrame);

    // Starts the scene at once (before the first frame), as the platform does at launch.
    bool startScene(int buildIndex);
    bool startScene(const std::string& name);

    void applicationPause(bool paused);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void shutdown();

    Clock& clock() { return clock_; }
    World& world() { return *world_; }
    TimerQueue& timers() { return *timers_; }
    SequenceRunner& sequences() { return *sequences_; }

    // Scene bookkeeping used by SceneManager.
    struct SceneState {
        std::vector<SceneInfo> registry;
        int activeIndex = -1;
        std::string activeName;
        const SceneInfo* pending = nullptr;
        int pendingFrames = 0;
        std::uint64_t loadSerial = 0;  // 0 until a scene is entered
    };
    SceneState& sceneState() { return scenes_; }

  private:
    void physicsSteps();
    void behaviourPass(int pass, void (*hook)(class Behaviour&));
    void loadPendingScene();
    void enterScene(const SceneInfo& scene);

    Clock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<TimerQueue> timers_;
    std::unique_ptr<SequenceRunner> sequences_;
    std::vector<Subsystem*> subsystems_;
    std::vector<std::unique_ptr<Subsystem>> ownedSubsystems_;
    SceneState scenes_;
    Engine* previous_ = nullptr;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace dl
