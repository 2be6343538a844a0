/*
 * Gives a fixed folder in the browser, elsewhere one beside the running executable, or a path
 * relative to the working directory if that lookup fails.
 */
#include "engine/platform/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace dl {

std::string assetFolder() {
#ifdef __EMSCRIPTEN__
    return "/assets/";
#else
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets/";
    return (self.parent_path() / "assets").string() + "/";
#endif
}

}  // namespace dl
