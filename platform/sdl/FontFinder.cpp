#include "platform/sdl/FontFinder.h"

#include <filesystem>
#include <system_error>

namespace dl {
namespace {

constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/dejavu/",
    "/usr/share/fonts/TTF/",
    "/usr/share/fonts/dejavu/",
    "/usr/local/share/fonts/",
};

}  // namespace

const char* FontFinder::searchedFolder() {
    return kFolders[0];
}

std::string FontFinder::find(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    for (const char* folder : kFolders) {
        std::filesystem::path p = std::filesystem::path(folder) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    // A bold face can stand in for a missing regular one and the other way round.
    if (bold) return find(false);
    return {};
}

}  // namespace dl
