/*
 * Finds the path of the store file, makes the folders above it, and moves a damaged store aside
 * together with the files SQLite keeps next to it. The path comes from the environment first and
 * from the account's home folder otherwise. A move settles one free name for the whole group, then
 * renames the main file, then its companions.
 */
#include "engine/store/StoreFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace dl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A companion left by an earlier move also makes the name taken, since renaming over it would
// replace that file. symlink_status looks at the link itself, so a dangling link counts too.
bool nameIsTaken(const std::string& name) {
    std::error_code ignored;
    if (fs::symlink_status(name, ignored).type() != fs::file_type::not_found) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (fs::symlink_status(name + suffix, ignored).type() != fs::file_type::not_found)
            return true;
    return false;
}

std::string freeAsideName(const std::string& storePath) {
    const std::string base = storePath + ".corrupt-" + timestamp();
    std::string name = base;
    // The timestamp only resolves to seconds, so a second move within the same second gets "-2"
    // and a third "-3".
    for (int n = 2; nameIsTaken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string defaultStorePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base = dataHome && *dataHome == '/' ? fs::path(dataHome)
                                                 : fs::path(homeFolder()) / ".local" / "share";
    return (base / "dashline" / "prefs.db").string();
}

std::string createParentFolders(const std::string& storePath) {
    fs::path folder = fs::path(storePath).parent_path();
    // A bare name such as "prefs.db" has no folder part, so there is nothing to create and that is
    // success.
    if (folder.empty()) return {};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();
    return {};
}

std::optional<std::string> moveDamagedFileAside(const std::string& storePath) {
    const std::string aside = freeAsideName(storePath);
    std::error_code error;
    fs::rename(storePath, aside, error);
    if (error) return std::nullopt;
    // A journal left under the old name would be replayed onto the fresh file, so each one
    // goes with the file it belongs to.
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::symlink_status(storePath + suffix, error).type() == fs::file_type::not_found)
            continue;
        fs::rename(storePath + suffix, aside + suffix, error);
        // The main file has already moved by now, so a companion that cannot follow is deleted
        // instead of failing the call.
        if (error) fs::remove(storePath + suffix, error);
    }
    return aside;
}

}  // namespace dl
