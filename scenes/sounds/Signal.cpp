/*
 * Holds mono audio in one buffer of float samples, which mixing, fading and scaling change in
 * place. Times in seconds become sample counts through framesAt, which rounds to the nearest
 * sample and takes negative times as zero. The normalizing methods measure the buffer before they
 * scale it, so mixing or fading afterwards can shift the level they set.
 */
#include "scenes/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace dl::sounds {

std::size_t Signal::framesAt(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kRate));
}

Signal::Signal(double seconds) : samples_(framesAt(seconds), 0.f) {}

Signal Signal::ofFrames(std::size_t frames) {
    Signal s;
    s.samples_.assign(frames, 0.f);
    return s;
}

void Signal::mix(const Signal& other, double atSeconds, float gain) {
    std::size_t at = framesAt(atSeconds);
    if (samples_.size() < at + other.size()) samples_.resize(at + other.size(), 0.f);
    for (std::size_t i = 0; i < other.size(); ++i) samples_[at + i] += other[i] * gain;
}

void Signal::mixWrapped(const Signal& other, double atSeconds, float gain) {
    if (samples_.empty()) return;
    // A start beyond the end is folded back: in a loop of 100 samples, sample 250 lands on 50.
    std::size_t at = framesAt(atSeconds) % samples_.size();
    for (std::size_t i = 0; i < other.size(); ++i) {
        samples_[at] += other[i] * gain;
        if (++at == samples_.size()) at = 0;
    }
}

void Signal::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void Signal::fadeIn(double seconds) {
    std::size_t n = std::min(framesAt(seconds), samples_.size());
    for (std::size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / n;
}

void Signal::fadeOut(double seconds) {
    std::size_t n = std::min(framesAt(seconds), samples_.size());
    std::size_t start = samples_.size() - n;
    // With n = 4 the factors are 0.75, 0.5, 0.25 and 0, so the last sample is silent.
    for (std::size_t i = 0; i < n; ++i) samples_[start + i] *= static_cast<float>(n - 1 - i) / n;
}

float Signal::peak() const {
    float p = 0.f;
    for (float s : samples_) p = std::max(p, std::abs(s));
    return p;
}

void Signal::normalize(float targetPeak) {
    float p = peak();
    if (p > 0.f) scale(targetPeak / p);
}

float Signal::loudestRms(double windowSeconds) const {
    std::size_t window =
        std::clamp<std::size_t>(framesAt(windowSeconds), 1, std::max<std::size_t>(size(), 1));
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < size(); ++i) {
        // A running sum of squares: with a window of 3, sample 3 comes in as sample 0 drops out,
        // so a long window costs no more per sample than a short one.
        sum += static_cast<double>(samples_[i]) * samples_[i];
        if (i >= window) sum -= static_cast<double>(samples_[i - window]) * samples_[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

void Signal::normalizeLoudness(float targetRms, float maxPeak, double windowSeconds) {
    float rms = loudestRms(windowSeconds);
    float p = peak();
    if (rms <= 0.f || p <= 0.f) return;
    // The smaller gain wins: if loudness asks for 2 but the peak allows 1.6, the signal is scaled
    // by 1.6 and stays below targetRms.
    scale(std::min(targetRms / rms, maxPeak / p));
}

AudioClipPtr Signal::toClip(std::string name) const {
    return AudioClip::fromFloat(std::move(name), 1, samples_);
}

}  // namespace dl::sounds
