#pragma once

#include <string>

namespace dl {

// Finds the UI's font files on this machine at run time (the game ships none).
class FontFinder {
  public:
    // The regular or bold face of DejaVu Sans; empty when not installed.
    static std::string find(bool bold);
    // Where we look, for the message when nothing is found.
    static const char* searchedFolder();
};

}  // namespace dl
