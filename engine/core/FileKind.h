#pragma once

#include <string>

namespace dl {

// "" for a plain file (a link to one included) or a path where nothing exists yet; otherwise
// what is there: "a folder", "a FIFO", "a device", "a socket". The game reads and writes its
// files only where this is "": opening a FIFO waits for a writer forever, and a device such as
// /dev/zero never ends.
std::string notAPlainFile(const std::string& path);

}  // namespace dl
