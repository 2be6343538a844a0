#include "scenes/sounds/Stereo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dl::sounds {

Stereo Stereo::ofLength(const Signal& shape) {
    return {Signal::ofFrames(shape.size()), Signal::ofFrames(shape.size())};
}

void Stereo::mixWrapped(const Signal& part, float pan, double atSeconds, float gain) {
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * std::numbers::pi / 4.0;
    // Equal power, with the middle at unity on each side (as a mono clip plays on a pair of
    // speakers), so a part placed in the middle keeps the level it had in mono.
    const auto toLeft = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const auto toRight = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    left.mixWrapped(part, atSeconds, gain * toLeft);
    right.mixWrapped(part, atSeconds, gain * toRight);
}

void Stereo::normalizeLoudness(float targetRms, float maxPeak, double windowSeconds) {
    const float rms = std::max(left.loudestRms(windowSeconds), right.loudestRms(windowSeconds));
    const float peak = std::max(left.peak(), right.peak());
    if (rms <= 0.f || peak <= 0.f) return;
    const float gain = std::min(targetRms / rms, maxPeak / peak);
    left.scale(gain);
    right.scale(gain);
}

AudioClipPtr Stereo::toClip(std::string name) const {
    const std::size_t frames = std::min(left.size(), right.size());
    std::vector<float> interleaved(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = right[i];
    }
    return AudioClip::fromFloat(std::move(name), 2, std::move(interleaved));
}

}  // namespace dl::sounds
