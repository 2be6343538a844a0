#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace dl {

// A sound: interleaved PCM at 44100 frames per second, mono or stereo, 16-bit or float.
// A clip never changes once made; sources and devices share it through AudioClipPtr.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    enum class Format { Int16, Float32 };

    // `channels` is 1 or 2 (anything else is taken as 1); a trailing partial frame is dropped.
    // Float samples are nominally in [-1, 1]; devices clamp what lies outside.
    static std::shared_ptr<const AudioClip> fromFloat(std::string name, int channels,
                                                      std::vector<float> samples);
    static std::shared_ptr<const AudioClip> fromInt16(std::string name, int channels,
                                                      std::vector<std::int16_t> samples);
    // Silence of the given length (rounded to whole frames): a stand-in with a known length.
    static std::shared_ptr<const AudioClip> silence(std::string name, double seconds,
                                                    int channels = 1);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return kSampleRate; }
    Format format() const;
    std::size_t frameCount() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / kSampleRate; }  // seconds

    // The raw samples in the clip's own format; the other accessor answers an empty span.
    std::span<const float> floatSamples() const;
    std::span<const std::int16_t> int16Samples() const;
    // One sample in [-1, 1] (16-bit samples scaled by 1/32768), whatever the format.
    float sample(std::size_t frame, int channel) const;
    // The largest absolute sample value, in [-1, 1] units.
    float peak() const;

  private:
    using Samples = std::variant<std::vector<std::int16_t>, std::vector<float>>;
    AudioClip(std::string name, int channels, Samples samples);

    std::string name_;
    int channels_ = 1;
    std::size_t frames_ = 0;
    Samples samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace dl
