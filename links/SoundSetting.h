#pragma once

// The player's sound switch, kept in the saved progress: off mutes music and effects in
// every scene through the audio service.
class SoundSetting {
  public:
    static bool isOn();
    // Saves the choice and applies it at once.
    static void setOn(bool on);
    // Applies the saved choice; each scene's sound service does so when it is made.
    static void apply();
};
