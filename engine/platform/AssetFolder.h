#pragma once

#include <string>

namespace dl {

// The folder of files packed with the game (its fonts), with a trailing slash: "assets/"
// beside the program on the desktop and on a phone (where the package's assets are unpacked
// beside the library), "/assets/" in the browser's packed file system. A desktop build packs
// nothing and finds the system's fonts instead.
std::string assetFolder();

}  // namespace dl
