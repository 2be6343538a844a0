#include "platform/sdl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#if __has_include(<stb/stb_image_write.h>)
#include <stb/stb_image_write.h>
#else
#include <stb_image_write.h>
#endif

#include "engine/core/Log.h"

namespace dl {

bool PngWriter::write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        Log::line("Screenshot " + path + " not saved: no picture");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::line("Screenshot " + path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace dl
