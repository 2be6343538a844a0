// The run's music bed as the speaker gets it, through the desktop mixer's headroom and the
// master limiter's gain: loud enough to carry a phone's speaker, and under the limiter's
// ceiling, so the limiter only ever catches the effects' peaks and the bed does not pump.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/MasterLimiter.h"
#include "platform/sdl/SdlAudio.h"
#include "scenes/shared/RunSoundRig.h"
#include "scenes/sounds/GameClips.h"

namespace {

float dbfs(double level) {
    return static_cast<float>(20.0 * std::log10(level));
}

TEST(RunMixLevel, TheMusicBedIsLoudAndPassesTheLimiterUntouched) {
    const dl::AudioClip& music = *dl::sounds::gameClips().at(std::string(dl::sounds::kMusicClip));
    const double chain = dl::kRunMusicVolume * dl::SdlAudio::kHeadroom * dl::SdlAudio::kMasterGain;
    double sum = 0.0;
    for (std::size_t f = 0; f < music.frameCount(); ++f)
        for (int c = 0; c < music.channels(); ++c) sum += double(music.sample(f, c)) * music.sample(f, c);
    const double rms = std::sqrt(sum / double(music.frameCount() * music.channels()));
    // A run's sound measures about 2 dB above the bed alone (the effects on top of it); the
    // bed at -21 dBFS puts a run near -19.
    EXPECT_GT(dbfs(rms * chain), -21.5f);
    EXPECT_LT(dbfs(music.peak() * chain), dl::MasterLimiter::kCeilingDb - 1.f);
}

}  // namespace
