/*
 * Reads and adjusts the Clock of the current engine; no time is stored here. setTimeScale and hold
 * share two fields: while a hold lasts, timeScale is 0 and heldTimeScale carries the scale to
 * bring back.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace dl {
namespace {
Clock& clock() {
    return Engine::current().clock();
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return c.inPhysicsStep ? Clock::kFixedStep : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Clock::kFixedStep;
}
float Time::time() {
    return static_cast<float>(clock().gameTime);
}
double Time::timePrecise() {
    return clock().gameTime;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::timeScale() {
    return clock().timeScale;
}
// Negative scales become 0. During a hold, setTimeScale(0.5) lands in heldTimeScale, and
// timeScale() still reads 0 until hold(false).
void Time::setTimeScale(float scale) {
    Clock& c = clock();
    (c.held ? c.heldTimeScale : c.timeScale) = scale < 0.f ? 0.f : scale;
}
void Time::hold(bool on) {
    Clock& c = clock();
    // Holds do not nest: a second hold(true) would save the 0 in force as the scale to restore.
    if (on == c.held) return;
    if (on) {
        c.heldTimeScale = c.timeScale;
        c.timeScale = 0.f;
    } else {
        c.timeScale = c.heldTimeScale;
    }
    c.held = on;
}
bool Time::held() {
    return clock().held;
}
float Time::timeSinceLevelLoad() {
    const Clock& c = clock();
    return static_cast<float>(c.gameTime - c.sceneLoadTime);
}
long long Time::frameCount() {
    return clock().frameCount;
}
long long Time::physicsStepCount() {
    return clock().physicsStepCount;
}
bool Time::inPhysicsStep() {
    return clock().inPhysicsStep;
}

}  // namespace dl
