/*
 * Works out a note's loudness at a given time: level() handles the time before the note and the
 * release, and heldLevel() the stages before the gate.
 */
#include "scenes/sounds/Envelope.h"

#include <algorithm>

namespace dl::sounds {
namespace {

float falling(float from, float to, float x) {
    // Clamping holds the result at `to` once a stage is over. Halfway from 1 to 0 the level is
    // 0.25.
    float rest = 1.f - std::clamp(x, 0.f, 1.f);
    return to + (from - to) * rest * rest;
}

// The level while the note is held.
float heldLevel(const Envelope& e, float t) {
    float attack = std::max(e.attack, 0.001f);
    if (t < attack) return t / attack;
    if (e.decay <= 0.f) return e.sustain;
    return falling(1.f, e.sustain, (t - attack) / e.decay);
}

}  // namespace

float Envelope::level(float t, float gate) const {
    if (t < 0.f) return 0.f;
    if (t < gate) return heldLevel(*this, t);
    if (release <= 0.f) return 0.f;
    return falling(heldLevel(*this, gate), 0.f, (t - gate) / release);
}

}  // namespace dl::sounds
