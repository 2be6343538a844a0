/*
 * Logs each scene fault once per scene load and collects the logged lines until they are cleared.
 * A missing class is first filtered by type, then turned into text and passed to the general
 * report, which filters again by the whole line. Both filters share one process-wide state that
 * empties itself when the load serial changes.
 */
#include "engine/core/SceneProblem.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace dl {
namespace {

struct Reported {
    std::uint64_t sceneLoad = 0;        // the load the sets below belong to
    std::set<std::type_index> missing;  // a cheap test for lookups repeated every frame
    std::set<std::string> lines;
    std::vector<std::string> all;  // since clear()
};

Reported& state() {
    static Reported r;
    return r;
}

// Without an engine the serial is 0, the same value a fresh state starts with.
std::uint64_t currentLoad() {
    return Engine::exists() ? Engine::current().sceneState().loadSerial : 0;
}

// The sets hold what this scene load has reported; a new load reports afresh.
Reported& forThisLoad() {
    // Only the two filters are emptied here; the collected lines outlive a scene change and go
    // only with clear().
    Reported& r = state();
    if (r.sceneLoad != currentLoad()) {
        r.sceneLoad = currentLoad();
        r.missing.clear();
        r.lines.clear();
    }
    return r;
}

}  // namespace

void SceneProblem::missing(const std::type_info& what) {
    // Returning on a repeated type skips demangling the name and building the line.
    if (!forThisLoad().missing.insert(std::type_index(what)).second) return;
    report("no " + typeName(what) + " to reach");
}

void SceneProblem::report(std::string_view what) {
    Reported& r = forThisLoad();
    const std::string scene = Engine::exists() ? Engine::current().sceneState().activeName : "";
    // With no engine or an unnamed scene the line reads "Scene problem in a scene: ...".
    std::string line = "Scene problem in " + (scene.empty() ? std::string("a scene") : scene) +
                       ": " + std::string(what);
    if (!r.lines.insert(line).second) return;
    Log::line(line);
    r.all.push_back(std::move(line));
}

const std::vector<std::string>& SceneProblem::reported() {
    return state().all;
}

void SceneProblem::clear() {
    Reported& r = state();
    r.all.clear();
    r.missing.clear();
    r.lines.clear();
}

std::string typeName(const std::type_info& type) {
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete. If
    // it fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return type.name();
}

}  // namespace dl
