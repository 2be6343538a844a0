/*
 * Judges a run's options before the run itself begins. checkLaunch goes through three checks, and
 * the first message that is not empty ends it. Each path travels with the option that named it, so
 * the overlap check can say which two collide. loadLaunchScript stands apart from those checks: it
 * reads the input script and hands it over only when the whole load succeeded.
 */
#include "app/LaunchChecks.h"

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FileKind.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextExcerpt.h"
#include "engine/input/InputScript.h"
#include "engine/store/StoreClaim.h"
#include "engine/store/StoreFiles.h"
#include "scenes/GameScenes.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

struct NamedFile {
    std::string option;  // "--log", or what the file is when no option names it
    fs::path path;
};

// Two existing files are compared by identity, so a link and its target count as one. A file still
// to be written may not exist yet, and then the resolved paths are compared instead.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    const fs::path canonicalA = fs::weakly_canonical(fs::absolute(a, ec), ec);
    // weakly_canonical also tidies the part of a path that does not exist: with no folder out,
    // out/../run.log and run.log come to the same path.
    return canonicalA == fs::weakly_canonical(fs::absolute(b, ec), ec);
}

std::vector<NamedFile> filesRead(const RunOptions& o) {
    const std::string store = storePath(o);
    const std::string name = o.prefsFile.empty() ? "the saved progress" : "--prefs";
    std::vector<NamedFile> read = {{name, store}};
    // The side files are listed whether or not they exist yet: for a store p.db, a --log named
    // p.db-wal is refused.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        read.push_back({name + " (its journal)", store + journal});
    read.push_back({name + " (its lock)", FileStoreClaim::lockPath(store)});
    if (!o.inputScript.empty()) read.push_back({"--input", o.inputScript});
    return read;
}

std::vector<NamedFile> filesWritten(const RunOptions& o) {
    std::vector<NamedFile> written;
    if (!o.logFile.empty()) written.push_back({"--log", o.logFile});
    if (!o.recordFile.empty()) written.push_back({"--record", o.recordFile});
    if (!o.screenshotFile.empty()) written.push_back({"--screenshot", o.screenshotFile});
    return written;
}

std::string checkFileKinds(const RunOptions& o) {
    for (const NamedFile& f :
         {NamedFile{"--prefs", o.prefsFile}, NamedFile{"--record", o.recordFile},
          NamedFile{"--screenshot", o.screenshotFile}}) {
        if (f.path.empty()) continue;
        if (std::string kind = notAPlainFile(f.path.string()); !kind.empty())
            return f.option + " needs a file, but " + quotedPath(f.path.string()) + " is " + kind;
    }
    return "";
}

std::string checkOverlaps(const RunOptions& o) {
    const std::vector<NamedFile> written = filesWritten(o);
    std::vector<NamedFile> others = filesRead(o);
    for (const NamedFile& out : written) {
        for (const NamedFile& other : others)
            if (sameFile(out.path, other.path))
                return out.option + " and " + other.option + " name the same file " +
                       quotedPath(out.path.string());
        // An output that passed joins the list, so a later one is compared with it and none with
        // itself. With --log a.txt and --record a.txt the log passes and the recording is refused.
        others.push_back(out);
    }
    return "";
}

std::string checkScene(const RunOptions& o) {
    if (o.scene.empty()) return "";
    Engine scratch;  // the scene list lives in an engine
    registerGameScenes();
    if (SceneManager::findScene(o.scene)) return "";
    std::string names;
    for (const SceneInfo& scene : SceneManager::scenes())
        names += (names.empty() ? "" : ", ") + quotedExcerpt(scene.name);
    return "unknown scene " + quotedExcerpt(o.scene) + " (the scenes are " + names + ")";
}

}  // namespace

std::string storePath(const RunOptions& options) {
    return options.prefsFile.empty() ? defaultStorePath() : options.prefsFile;
}

std::string checkLaunch(const RunOptions& options) {
    for (auto check : {checkFileKinds, checkOverlaps, checkScene})
        if (std::string problem = check(options); !problem.empty()) return problem;
    return "";
}

bool loadLaunchScript(const RunOptions& options, std::unique_ptr<InputScript>& script,
                      std::string& error) {
    // Cleared first, so a script the caller held before does not survive a failure or a run
    // without one.
    script.reset();
    if (options.inputScript.empty()) return true;
    auto loaded = std::make_unique<InputScript>();
    InputScriptError e;
    if (!InputScript::load(options.inputScript, *loaded, e)) {
        // Only an error tied to a line gets the path in front; otherwise the description stands
        // alone.
        error = (e.line > 0 ? quotedPath(options.inputScript) + ": " : "") + e.describe();
        return false;
    }
    script = std::move(loaded);
    return true;
}

}  // namespace dl
