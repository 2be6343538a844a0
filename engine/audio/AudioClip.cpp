/*
 * Builds immutable sound clips and reads them back in either sample format. The factories settle
 * the channel count first, then trim the samples to whole frames, and only then construct, so the
 * constructor can divide by the channel count without a remainder. The variant's active type is
 * the clip's format, and readers branch on it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {

int validChannels(int channels) {
    return channels == 2 ? 2 : 1;
}

template <class T>
std::vector<T> wholeFrames(std::vector<T> samples, int channels) {
    // Five stereo samples become four: 5 % 2 leaves 1 to drop.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, Samples samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    // Count from the member, not the parameter, which was moved from in the initialiser list.
    std::size_t count = std::visit([](const auto& s) { return s.size(); }, samples_);
    frames_ = count / static_cast<std::size_t>(channels_);
}

std::shared_ptr<const AudioClip> AudioClip::fromFloat(std::string name, int channels,
                                                      std::vector<float> samples) {
    channels = validChannels(channels);
    // The constructor is private, so std::make_shared can't reach it.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, wholeFrames(std::move(samples), channels)));
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, int channels,
                                                      std::vector<std::int16_t> samples) {
    channels = validChannels(channels);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, wholeFrames(std::move(samples), channels)));
}

std::shared_ptr<const AudioClip> AudioClip::silence(std::string name, double seconds,
                                                    int channels) {
    channels = validChannels(channels);
    // Half a second gives 22050 frames, or 44100 samples in stereo; a negative length gives an
    // empty clip.
    auto frames = static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
    return fromInt16(std::move(name), channels,
                     std::vector<std::int16_t>(frames * static_cast<std::size_t>(channels)));
}

AudioClip::Format AudioClip::format() const {
    return std::holds_alternative<std::vector<float>>(samples_) ? Format::Float32 : Format::Int16;
}

std::span<const float> AudioClip::floatSamples() const {
    if (auto* s = std::get_if<std::vector<float>>(&samples_)) return *s;
    return {};
}

std::span<const std::int16_t> AudioClip::int16Samples() const {
    if (auto* s = std::get_if<std::vector<std::int16_t>>(&samples_)) return *s;
    return {};
}

float AudioClip::sample(std::size_t frame, int channel) const {
    if (frame >= frames_ || channel < 0 || channel >= channels_) return 0.f;
    std::size_t at =
        frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
    if (auto* f = std::get_if<std::vector<float>>(&samples_)) return (*f)[at];
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 stays just under 1.
    return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[at]) / 32768.f;
}

float AudioClip::peak() const {
    float peak = 0.f;
    // One of the two spans is empty, so just one loop does work; an empty clip peaks at 0.
    for (float s : floatSamples()) peak = std::max(peak, std::abs(s));
    for (std::int16_t s : int16Samples())
        peak = std::max(peak, std::abs(static_cast<float>(s)) / 32768.f);
    return peak;
}

}  // namespace dl
