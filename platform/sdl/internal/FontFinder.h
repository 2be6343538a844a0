#pragma once

#include <string>
#include <vector>

namespace dl {

// Finds the UI's font files at run time: packed with the game where it packs them (the
// browser's page), else on the machine.
class FontFinder {
  public:
    // The game's asset folder, then the usual places of fonts-dejavu-core and its kin.
    static const std::vector<std::string>& standardFolders();
    // The regular or bold face of DejaVu Sans in the first folder that has it; empty when
    // none has (a bold face stands in for a missing regular one and the other way round).
    static std::string find(bool bold, const std::vector<std::string>& folders = standardFolders());
};

}  // namespace dl
