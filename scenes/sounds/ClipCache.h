#pragma once

#include <cstdint>
#include <string>

#include "scenes/sounds/GameClips.h"

namespace dl::sounds {

// The game's synthesised clips kept in a file between runs, so a start reads them instead of
// making them again. The file is keyed to the code that made the clips (a digest of the
// recipes' sources taken at build time, and the version below): clips of other recipes, a
// file cut short, changed bits or a file that is not a clip cache at all are never used; the clips are then made afresh and the file
// written again. A file that cannot be used or written costs one line in the log, never the
// sounds.
class ClipCache {
  public:
    // Bump when the clips change without a change to the recipes' sources (a new compiler
    // setting that changes their arithmetic, say).
    static constexpr unsigned kRecipesVersion = 1;

    // What identifies this program's clips.
    static std::uint64_t key();
    // The clips in the file, or none (empty) when it does not hold this program's clips;
    // `problem` tells why when the file exists but cannot be used.
    static ClipTable read(const std::string& file, std::string& problem);
    // Writes the clips (through a scratch file renamed into place); false with the reason.
    static bool write(const std::string& file, const ClipTable& clips, std::string& problem);
    // The clips from the file, else made and written to it.
    static ClipTable loadOrMake(const std::string& file);
};

// Makes gameClips() read and keep its clips in this file (empty: make them every run). Only
// calls before the clips are first used count.
void useClipCache(std::string file);

}  // namespace dl::sounds
