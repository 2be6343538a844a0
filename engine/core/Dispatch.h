#pragma once

#include "engine/core/Behaviour.h"

namespace dl {

// How engine subsystems call the behaviours of an object. Each call goes to a snapshot of
// the object's behaviours that are enabled, started or not, and not being destroyed.
class Dispatch {
  public:
    static void triggerEnter(SceneObject& object, Collider& other);
    static void triggerLeave(SceneObject& object, Collider& other);
    static void controllerHit(SceneObject& object, const ControllerHit& hit);
    static void collisionEnter(SceneObject& object, const Collision& collision);
    static void becameVisible(SceneObject& object);
    static void becameInvisible(SceneObject& object);
    static void layoutSizeChanged(SceneObject& object);

    // Frame passes over every behaviour of the world (used by the engine loop).
    static void start(Behaviour& b) { b.onStart(); }
    static void physicsStep(Behaviour& b) { b.onPhysicsStep(); }
    static void frame(Behaviour& b) { b.onFrame(); }
    static void afterFrame(Behaviour& b) { b.onAfterFrame(); }
    static void applicationPause(Behaviour& b, bool paused) { b.onApplicationPause(paused); }

  private:
    template <class F>
    static void forEach(SceneObject& object, F&& call);
};

}  // namespace dl
