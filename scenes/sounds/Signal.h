#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace dl::sounds {

// A mono float signal at the clips' sample rate: what every recipe renders into and mixes.
class Signal {
  public:
    static constexpr int kRate = AudioClip::kSampleRate;

    Signal() = default;
    explicit Signal(double seconds);
    static Signal ofFrames(std::size_t frames);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(size()) / kRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    std::vector<float>& samples() { return samples_; }

    // Adds `other` × gain starting at `atSeconds`, growing this signal to fit.
    void mix(const Signal& other, double atSeconds, float gain = 1.f);
    // Adds `other` × gain starting at `atSeconds`, wrapping whatever runs past the end back to
    // the start: a note ringing over the loop point goes on seamlessly in the next pass.
    void mixWrapped(const Signal& other, double atSeconds, float gain = 1.f);

    void scale(float gain);
    // Linear ramps over the first / last seconds, so a clip starts and ends without a click.
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    float peak() const;
    // Scales so that the largest sample is `targetPeak` (a silent signal is left alone).
    void normalize(float targetPeak);
    // The root-mean-square level of the loudest stretch of `windowSeconds`: how loud the
    // sound is heard, which its peak does not tell for noisy sounds.
    float loudestRms(double windowSeconds) const;
    // Scales to the given loudest-stretch level, but never past `maxPeak`.
    void normalizeLoudness(float targetRms, float maxPeak, double windowSeconds = 0.03);

    AudioClipPtr toClip(std::string name) const;

  private:
    static std::size_t framesAt(double seconds);

    std::vector<float> samples_;
};

}  // namespace dl::sounds
