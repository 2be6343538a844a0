#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dl {

// Writes RGBA8 pixels (row 0 at the top) as a PNG file; false and a log line on failure.
class PngWriter {
  public:
    static bool write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
};

}  // namespace dl
