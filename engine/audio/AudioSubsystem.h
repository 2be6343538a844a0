#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Subsystem.h"

namespace dl {

// Connects the audio sources to a back end. Sources reach the current subsystem (the one most
// recently constructed and still alive) to start, stop and re-level voices at once; each frame
// step the subsystem retires the voices whose clips have ended on the unscaled clock, so
// sounds keep running while the time scale is 0. Without a subsystem sources still keep
// their play state; nothing is sent anywhere.
class AudioSubsystem final : public Subsystem {
  public:
    // Without a device the silent one is used.
    explicit AudioSubsystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSubsystem() override;
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;

    static AudioSubsystem* current();
    static AudioDevice* currentDevice();

    AudioDevice& device() { return *device_; }

    // Silences every voice, playing or still to come, until unmuted; sources and their play
    // state are left alone.
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // Something covers the whole game (a full-screen ad): the device pauses as it does in the
    // background. The two reasons are kept apart, so that one ending does not resume the other.
    void setCovered(bool covered);

    void frameStep(float dt, float unscaledDt) override;
    void applicationPause(bool paused) override;
    void shutdown() override;

  private:
    void updatePause();

    std::unique_ptr<AudioDevice> device_;
    AudioSubsystem* previous_ = nullptr;
    bool muted_ = false;
    bool inBackground_ = false;
    bool covered_ = false;
};

}  // namespace dl
