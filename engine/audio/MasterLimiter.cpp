/*
 * Applies a fixed gain to 16-bit audio in place, turns it down at once when a frame would pass the
 * ceiling, then lets it recover gradually. The reduction carries over between process calls, so a
 * stream's blocks must go through one instance in order.
 */
#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace dl {

MasterLimiter::MasterLimiter(float gain, int sampleRate, float releaseSeconds)
    : gain_(gain),
      ceiling_(std::pow(10.f, kCeilingDb / 20.f)),
      recover_(1.f - std::exp(-1.f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void MasterLimiter::process(std::span<std::int16_t> samples, int channels) {
    if (channels < 1) return;
    constexpr float kFull = 32768.f;
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
        float loudest = 0.f;
        for (std::size_t c = 0; c < width; ++c)
            loudest = std::max(loudest, std::abs(static_cast<float>(samples[frame + c])));
        const float lifted = loudest / kFull * gain_;
        // Recovery comes before the ceiling test, so the recovered value is itself checked.
        reduction_ += (1.f - reduction_) * recover_;
        // If the ceiling were 0.9, a lifted peak of 2 would set the reduction to 0.45.
        if (lifted * reduction_ > ceiling_) reduction_ = ceiling_ / lifted;
        const float g = gain_ * reduction_;
        for (std::size_t c = 0; c < width; ++c) {
            const float v = std::round(static_cast<float>(samples[frame + c]) * g);
            samples[frame + c] = static_cast<std::int16_t>(std::clamp(v, -32768.f, 32767.f));
        }
    }
}

}  // namespace dl
