#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace dl {

// The last stage before the speaker: lifts the mixed sound by a fixed gain, so a phone's small
// speaker carries it, and holds every peak under a ceiling instead of letting it clip. The
// mixer sums the voices with headroom below full scale; this brings the level up again.
//
// A peak limiter linked across the channels (so the stereo image does not shift): it turns the
// gain down at once for a sample that would pass the ceiling, and lets it come back smoothly
// over a release time. Sound well under the ceiling passes with the plain gain.
class MasterLimiter {
  public:
    static constexpr float kCeilingDb = -1.5f;  // peaks stay below this (dBFS)

    MasterLimiter(float gain, int sampleRate, float releaseSeconds = 0.12f);

    // Interleaved 16-bit frames of `channels` samples, processed in place.
    void process(std::span<std::int16_t> samples, int channels);

    float gain() const { return gain_; }
    // The gain turned down by the last peaks: 1 when nothing was held back.
    float reduction() const { return reduction_; }

  private:
    float gain_;
    float ceiling_;
    float recover_;  // share of the way back to 1 per frame
    float reduction_ = 1.f;
};

}  // namespace dl
