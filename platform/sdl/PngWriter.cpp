#include "platform/sdl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#if __has_include(<stb/stb_image_write.h>)
#include <stb/stb_image_write.h>
#else
#include <stb_image_write.h>
#endif

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Every byte reaches the file, or false: a full disk fails the write or the close.
bool writeAll(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool PngWriter::write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        Log::line("Screenshot " + quotedPath(path) + " not saved: no picture");
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::line("Screenshot " + quotedPath(path) +
                  " not saved: the picture could not be encoded");
        return false;
    }
    // Written beside the target and renamed onto it: a failed write leaves an older file of
    // that name as it was, never half replaced.
    const std::string part = path + ".part";
    std::error_code ec;
    bool saved = writeAll(part, png);
    if (saved) std::filesystem::rename(part, path, ec);
    if (saved && !ec) return true;
    std::filesystem::remove(part, ec);
    Log::line("Screenshot " + quotedPath(path) + " could not be written");
    return false;
}

}  // namespace dl
