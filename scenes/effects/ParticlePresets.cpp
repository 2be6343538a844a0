/*
 * Each preset fills a fresh `ParticleSettings` and returns it by value, so a caller can adjust its
 * copy without touching the others. Fields a preset leaves out keep that type's defaults, and a
 * changed default therefore reaches those presets. The end colours all have alpha 0, which lets
 * particles fade out instead of vanishing at full strength.
 */
#include "scenes/effects/ParticlePresets.h"

namespace dl {

ParticleSettings ParticlePresets::coinSparkle() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.burst = 12;
    s.lifetimeMin = 0.25f, s.lifetimeMax = 0.5f;
    s.speedMin = 1.5f, s.speedMax = 4.f;
    s.sizeStart = 0.35f, s.sizeEnd = 0.05f;
    s.colourStart = {1.f, 0.9f, 0.3f, 1.f};
    s.colourEnd = {1.f, 0.7f, 0.1f, 0.f};
    s.drag = 2.f;
    return s;
}

ParticleSettings ParticlePresets::star() {
    ParticleSettings s;
    s.duration = 0.5f;
    s.burst = 8;
    s.lifetimeMin = 0.4f, s.lifetimeMax = 0.7f;
    s.speedMin = 2.f, s.speedMax = 5.f;
    s.sizeStart = 0.6f, s.sizeEnd = 0.1f;
    s.colourStart = {1.f, 1.f, 0.7f, 1.f};
    s.colourEnd = {1.f, 1.f, 1.f, 0.f};
    s.gravity = {0.f, -6.f, 0.f};
    return s;
}

ParticleSettings ParticlePresets::deathBurst() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.burst = 60;
    // Twice the burst of 60, which leaves room for a second burst while the first is still alive.
    s.maxParticles = 120;
    s.lifetimeMin = 0.6f, s.lifetimeMax = 1.2f;
    s.speedMin = 3.f, s.speedMax = 9.f;
    s.sizeStart = 0.5f, s.sizeEnd = 0.f;
    s.colourStart = {1.f, 0.45f, 0.15f, 1.f};
    s.colourEnd = {0.4f, 0.05f, 0.05f, 0.f};
    s.gravity = {0.f, -4.f, 0.f};
    s.drag = 1.f;
    return s;
}

ParticleSettings ParticlePresets::debris(const Vec4& colour) {
    ParticleSettings s;
    s.duration = 0.4f;
    s.burst = 24;
    s.lifetimeMin = 0.6f, s.lifetimeMax = 1.f;
    s.speedMin = 3.f, s.speedMax = 7.f;
    s.coneAngle = 70.f;
    s.sizeStart = 0.3f, s.sizeEnd = 0.2f;
    s.colourStart = colour;
    // Darkens the colour to 60 % and fades it out: {1, 0.5, 0, 1} ends as {0.6, 0.3, 0, 0}. The
    // caller's alpha counts only at the start.
    s.colourEnd = Vec4(Vec3(colour) * 0.6f, 0.f);
    s.gravity = {0.f, -18.f, 0.f};
    s.blend = BlendMode::Transparent;
    return s;
}

ParticleSettings ParticlePresets::impact() {
    ParticleSettings s;
    s.duration = 0.2f;
    s.burst = 20;
    s.lifetimeMin = 0.15f, s.lifetimeMax = 0.35f;
    s.speedMin = 4.f, s.speedMax = 8.f;
    s.sizeStart = 0.4f, s.sizeEnd = 0.f;
    s.colourStart = {1.f, 1.f, 0.85f, 1.f};
    s.colourEnd = {1.f, 0.6f, 0.2f, 0.f};
    s.drag = 4.f;
    return s;
}

ParticleSettings ParticlePresets::trail() {
    ParticleSettings s;
    s.duration = 1.f;
    s.looping = true;
    // No burst, just a steady stream: at 40 particles a second living 0.3 to 0.5 s, roughly 12 to
    // 20 are alive at once.
    s.burst = 0;
    s.rate = 40.f;
    s.lifetimeMin = 0.3f, s.lifetimeMax = 0.5f;
    s.speedMin = 0.5f, s.speedMax = 1.5f;
    s.coneAngle = 25.f;
    s.sizeStart = 0.45f, s.sizeEnd = 0.05f;
    s.colourStart = {1.f, 0.75f, 0.3f, 0.9f};
    s.colourEnd = {0.6f, 0.6f, 0.6f, 0.f};
    return s;
}

}  // namespace dl
