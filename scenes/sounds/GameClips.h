#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace dl::sounds {

// Names of the clips behind the sound controller's dedicated sources. The effects are named
// as the game plays them ("Click", "PickUp", …; see effectNames()).
inline constexpr std::string_view kCoinClip = "Coin";
inline constexpr std::string_view kMusicClip = "BackgroundMusic";  // loops
inline constexpr std::string_view kJetPackClip = "JetPack";        // loops
inline constexpr std::string_view kCountingClip = "CoinsCount";    // loops

using ClipTable = std::map<std::string, AudioClipPtr, std::less<>>;

// The effects played by name, in the order of the sound controller's table: the game's nine
// and the run scene's crash.
const std::vector<std::string>& effectNames();

// Synthesises every clip of the game (effects, coin, music and the two loops), mono float at
// 44100 Hz. Deterministic: the same samples on every call. Levels leave headroom so that the
// music, a loop and a few effects together stay below full scale.
ClipTable makeGameClips();
// The names of every clip makeGameClips() makes.
const std::vector<std::string>& gameClipNames();
// The clips made once, on first use, and kept for the program's life: every scene's sound
// controller shares them instead of synthesising them again on each scene load. With a clip
// cache in use (see ClipCache), they are read from it when it holds them.
const ClipTable& gameClips();

}  // namespace dl::sounds
