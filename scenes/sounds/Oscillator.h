#pragma once

#include <cstdint>

namespace dl::sounds {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One oscillator, advanced a sample at a time. Square and saw are band-limited (their steps
// are smoothed over one sample), so high notes do not alias into a hiss.
//
// Noise comes from a fixed-seed generator of its own rather than the game's: the clips are
// the same on every launch and making them draws nothing from the game's random sequence.
class Oscillator {
  public:
    explicit Oscillator(Waveform wave, std::uint32_t noiseSeed = 0x9e3779b9u);

    // `pulseWidth` in (0, 1): the high part of a square's cycle.
    void setPulseWidth(float pulseWidth);
    // Next sample in [-1, 1] at the given frequency.
    float next(float hz);

  private:
    float noise();

    Waveform wave_;
    double phase_ = 0.0;
    float pulseWidth_ = 0.5f;
    std::uint32_t noiseState_;
};

}  // namespace dl::sounds
