#include "app/WindowModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/input/InputScript.h"

namespace dl {
namespace {

// Beside the program itself, wherever it was started from.
std::filesystem::path modulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path() : self.parent_path()) / kWindowModule;
}

}  // namespace

int runWindowModule(const RunOptions& options, std::unique_ptr<InputScript> script) {
    const std::string path = modulePath().string();
    // Never closed: the libraries it brought stay loaded to the end, as a sanitized build's
    // leak checker needs them to name what they keep.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = module ? reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntry)) : nullptr;
    if (!entry) {
        const char* why = dlerror();
        std::fprintf(stderr, "dashline: the window back end could not be loaded (%s); use --headless\n",
                     why ? why : path.c_str());
        return 1;
    }
    return entry(&options, script.release());
}

}  // namespace dl
