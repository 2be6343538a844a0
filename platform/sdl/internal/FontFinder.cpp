/*
 * Probes a list of folders on disk for a DejaVu Sans file and returns its path.
 */
#include "platform/sdl/internal/FontFinder.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AssetFolder.h"

namespace dl {

const std::vector<std::string>& FontFinder::standardFolders() {
    // Filled on the first call and kept; the asset folder is joined as plain text, so it must end
    // in a slash.
    static const std::vector<std::string> folders{
        assetFolder() + "fonts/",
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/TTF/",
        "/usr/share/fonts/dejavu/",
        "/usr/local/share/fonts/",
    };
    return folders;
}

std::string FontFinder::find(bool bold, const std::vector<std::string>& folders) {
    std::error_code ec;
    // Weight is the outer loop: the wanted face in the last folder beats the other weight in the
    // first.
    for (bool wantBold : {bold, !bold}) {
        const char* file = wantBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        for (const std::string& folder : folders) {
            std::filesystem::path p = std::filesystem::path(folder) / file;
            // With the error code passed, a failed lookup counts as not found instead of throwing.
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}

}  // namespace dl
