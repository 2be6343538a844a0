#pragma once

#include <string>
#include <vector>

namespace dl {

// Finds the UI's font files on this machine at run time (the game ships none).
class FontFinder {
  public:
    // The usual places of fonts-dejavu-core and its kin, the first most likely.
    static const std::vector<std::string>& standardFolders();
    // The regular or bold face of DejaVu Sans in the first folder that has it; empty when
    // none has (a bold face stands in for a missing regular one and the other way round).
    static std::string find(bool bold, const std::vector<std::string>& folders = standardFolders());
};

}  // namespace dl
