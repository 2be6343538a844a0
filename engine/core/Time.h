#pragma once

namespace dl {

// The engine's clocks. Scaled time stops at time scale 0; unscaled time always runs.
// Inside a physics step deltaTime() is the step (0.02 s).
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();  // scaled seconds since the engine started
    static double timePrecise();
    static float unscaledTime();
    static float timeScale();
    // While time is held the scale is stored but not applied (see hold).
    static void setTimeScale(float scale);
    // Something covers the whole game (a full-screen ad): game time stands still and the scale
    // reads 0 until released. A scale the game sets meanwhile is kept and applies on release,
    // so the game gets back exactly the scale it last asked for (a paused run stays paused).
    static void hold(bool on);
    static bool held();
    static float timeSinceLevelLoad();  // scaled seconds since the current scene was loaded
    static long long frameCount();
    // Physics steps whose behaviour pass has run (within its own pass a behaviour sees the
    // steps before).
    static long long physicsStepCount();
    static bool inPhysicsStep();
};

// The clock state the engine advances; Time reads the current engine's.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    // A frame never hands out more than this (a stall is not caught up in one go).
    static constexpr float kMaxFrameTime = 1.f / 3.f;

    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double sceneLoadTime = 0.0;
    double fixedAccumulator = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;       // the scale in force: 0 while held
    float heldTimeScale = 1.f;   // the scale to restore when a hold ends
    bool held = false;
    long long frameCount = 0;
    long long physicsStepCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace dl
