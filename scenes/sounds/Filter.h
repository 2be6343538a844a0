#pragma once

namespace dl::sounds {

enum class FilterMode { Off, LowPass, BandPass, HighPass };

// A resonant two-pole filter (state-variable form, stable at any cutoff). Moving the cutoff
// costs a tangent, so sweeps set it every few samples rather than every one.
class Filter {
  public:
    // `resonance` is the quality factor: 0.707 is flat, higher rings at the cutoff.
    explicit Filter(FilterMode mode = FilterMode::Off, float resonance = 0.707f);

    void setCutoff(float hz);
    float process(float in);

  private:
    FilterMode mode_;
    float damping_;
    float a1_ = 1.f, a2_ = 0.f, a3_ = 0.f;
    float state1_ = 0.f;
    float state2_ = 0.f;
};

}  // namespace dl::sounds
