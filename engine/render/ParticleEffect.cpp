/*
 * Simulates particles in a flat vector and keeps a process-wide list of enabled effects. step()
 * ages and moves the living, drops the expired, then emits by rate, so a new particle first moves
 * in the following step. Bursts and rate both go through emit(), which holds the count to
 * maxParticles. Colour, size and position are worked out on request from the particle and the
 * current settings.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace dl {
namespace {

std::vector<ParticleEffect*>& enabledList() {
    static std::vector<ParticleEffect*> effects;
    return effects;
}

// A direction within `coneDegrees` of up (the whole sphere at 180).
Vec3 randomDirection(float coneDegrees) {
    float cosMax = std::cos(glm::radians(std::clamp(coneDegrees, 0.f, 180.f)));
    // Uniform height on a unit sphere spreads directions evenly over its surface; a cone of 60
    // degrees draws y from 0.5 to 1.
    float y = Random::range(cosMax, 1.f);
    float around = Random::range(0.f, 6.2831853f);
    float r = std::sqrt(std::max(0.f, 1.f - y * y));
    return {r * std::cos(around), y, r * std::sin(around)};
}

}  // namespace

ParticleEffect::~ParticleEffect() {
    onDisable();
}

void ParticleEffect::play() {
    playing_ = true;
    // Restarts the cycle but keeps living particles, which still count towards the maximum.
    cycleTime_ = 0.f;
    emitDebt_ = 0.f;
    emit(settings.burst);
}

void ParticleEffect::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::emit(int count) {
    // Particles beyond the maximum are dropped, not owed for later.
    for (int i = 0; i < count && int(particles_.size()) < settings.maxParticles; ++i) spawnOne();
}

void ParticleEffect::spawnOne() {
    const ParticleSettings& s = settings;
    Vec3 dir = randomDirection(s.coneAngle);
    Particle p;
    p.lifetime = Random::range(s.lifetimeMin, s.lifetimeMax);
    float speed = Random::range(s.speedMin, s.speedMax);
    // The offset lies along the direction of travel, so particles move away from the centre.
    Vec3 offset = dir * (s.radius * Random::value());
    if (s.worldSpace) {
        // The cone follows the object's up axis.
        Vec3 worldDir = transform().transformDirection(dir);
        p.position = transform().position() + transform().transformDirection(offset);
        p.velocity = worldDir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleEffect::emitOverTime(float dt) {
    if (!playing_) return;
    // Only the part of the step inside the cycle emits by rate.
    float active = std::min(dt, std::max(0.f, settings.duration - cycleTime_));
    emitDebt_ += settings.rate * active;
    int whole = int(emitDebt_);
    // The fraction is carried over: at rate 10 and steps of 0.25, 2.5 are due, so two appear now
    // and three next time.
    emitDebt_ -= float(whole);
    emit(whole);
    cycleTime_ += dt;
    if (cycleTime_ < settings.duration) return;
    if (settings.looping) {
        // The overrun counts towards the new cycle: with a duration of 1, a time of 1.25 becomes
        // 0.25. The floor avoids a remainder by zero.
        cycleTime_ = std::fmod(cycleTime_, std::max(1e-3f, settings.duration));
        emit(settings.burst);
    } else {
        playing_ = false;
    }
}

void ParticleEffect::step(float dt) {
    if (dt <= 0.f) return;
    // Drag 2 over 0.25 seconds keeps half the velocity; the clamp stops a long step from reversing
    // it.
    const float keep = std::max(0.f, 1.f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the expired first makes room under the maximum for the emission that follows.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    emitOverTime(dt);
}

Vec4 ParticleEffect::colourOf(const Particle& p) const {
    return glm::mix(settings.colourStart, settings.colourEnd, clamp01(p.life()));
}

float ParticleEffect::sizeOf(const Particle& p) const {
    return settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * clamp01(p.life());
}

Vec3 ParticleEffect::worldPosition(const Particle& p) const {
    return settings.worldSpace ? p.position : transform().transformPoint(p.position);
}

const std::vector<ParticleEffect*>& ParticleEffect::enabledEffects() {
    return enabledList();
}

void ParticleEffect::onEnable() {
    auto& e = enabledList();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
    if (settings.playOnEnable) play();
}

void ParticleEffect::onDisable() {
    auto& e = enabledList();
    // Only the listing ends; particles and the playing state stay as they were.
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

}  // namespace dl
