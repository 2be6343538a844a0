#pragma once

class SoundController;

namespace dl {

class AudioSource;
class SceneObject;

// The music bed's volume: the run's steady level, which the effects sit above. At this volume
// the bed's peaks still pass the speaker's limiter untouched, so it never pumps with the beat.
inline constexpr float kRunMusicVolume = 0.97f;

// The run's sound service: two general effect sources with the nine named effects, looping
// music that restarts whenever its source is enabled again (after a continue), the jet-pack
// loop running silent until a flight turns it up, and the coin source. The end screen's
// counting loop sits on the end screen itself (see buildCountingSound) and plays when it opens.
SoundController& buildRunSound();

// A looping counting sound on `panel` that starts each time the panel is shown; the sound
// service stops it (its coinsCount) when the counting is done.
AudioSource& buildCountingSound(SceneObject& panel, SoundController& sound);

}  // namespace dl
