#pragma once

namespace dl {

// An engine service that the loop calls at fixed points of every frame. The core knows
// nothing of physics, rendering, audio or storage: each of those plugs in as a subsystem.
// Hooks run in the order subsystems were added. Frame order (see Engine::frame):
//   beginFrame → [behaviour physics steps → physicsStep]* → behaviour frame steps →
//   frameStep → delayed calls and sequences → behaviour after-frame steps → afterFrame →
//   destruction flush and scene load → endFrame
class Subsystem {
  public:
    virtual ~Subsystem() = default;

    // Before anything else in the frame: poll input, route pointers to UI.
    virtual void beginFrame(float unscaledDt) {}
    // After the behaviours' physics step: simulate, then deliver the step's contacts.
    virtual void physicsStep(float dt) {}
    // After the behaviours' frame step (animators advance here). dt is scaled.
    virtual void frameStep(float dt, float unscaledDt) {}
    // After the behaviours' after-frame step: visibility notices.
    virtual void afterFrame() {}
    // Last in the frame, after destruction and scene loads: commit saved data, draw.
    virtual void endFrame() {}
    // After a scene has been loaded and its objects created: quiet moment for maintenance.
    virtual void sceneLoaded() {}
    // The application goes to the background (true) or comes back (false).
    virtual void applicationPause(bool paused) {}
    // The engine shuts down (quit or end of a headless run).
    virtual void shutdown() {}
};

}  // namespace dl
