#pragma once

namespace dl::sounds {

// Attack, decay, sustain, release: the loudness of a note over time, in [0, 1]. The note is
// held for `gate` seconds (the release starts there, from wherever the level is) and lasts
// gate + release in all. Decay and release fall along a curve, which sounds more natural
// than a straight line.
struct Envelope {
    float attack = 0.002f;  // seconds; never below 1 ms, so no note starts with a click
    float decay = 0.1f;
    float sustain = 1.f;  // level held after the decay
    float release = 0.05f;

    float level(float t, float gate) const;
    float length(float gate) const { return gate + release; }
};

}  // namespace dl::sounds
