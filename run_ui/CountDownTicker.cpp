/*
 * Advances the countdown from a repeating timer and rescales the object in every frame, so that
 * Tick sets the base size and onFrame animates around it.
 */
#include "run_ui/CountDownTicker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "run_ui/CountDown.h"

CountDownTicker::CountDownTicker() {
    registerMethod("Tick", &CountDownTicker::Tick);
}

void CountDownTicker::onStart() {
    // The countdown made its first step at its own start, just before this one.
    stepScale_ = transform().localScale().x;
    invokeRepeating("Tick", kStepSeconds, kStepSeconds);
}

void CountDownTicker::Tick() {
    if (auto* countDown = getComponent<CountDown>()) countDown->tweenPunch();
    stepScale_ = transform().localScale().x;
    sinceStep_ = 0.f;
}

void CountDownTicker::onFrame() {
    sinceStep_ += dl::Time::deltaTime();
    float settle = std::clamp(sinceStep_ / kPunchSeconds, 0.f, 1.f);
    // The squared falloff drops fastest at first: 1.35 times the step's size at once, about 1.09
    // after 0.175 s.
    float swell = 1.f + kPunch * (1.f - settle) * (1.f - settle);
    transform().setLocalScale(dl::Vec3(stepScale_ * swell));
}
