/*
 * Keeps the list of known scenes and records which one is to be loaded next. A load call looks the
 * scene up and stores it as pending with a frame count; it builds nothing itself, so the caller's
 * code runs on in the current scene. The list, the pending request and the details of the active
 * scene all live in the current engine's scene state.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace dl {
namespace {

Engine::SceneState& state() {
    return Engine::current().sceneState();
}

bool sameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts matter since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "#3": how a scene asked for by its place in the list is named in the log. Appended rather
// than concatenated, which GCC 12 misreads as an overlapping copy in optimised builds.
std::string indexName(int index) {
    std::string name = "#";
    name += std::to_string(index);
    return name;
}

// Shared end of the four load calls. A later request replaces a pending one, frame count included,
// while a failed lookup leaves the pending one in place.
bool request(const SceneInfo* scene, std::string_view asked, int frames) {
    if (!scene) {
        Log::line("scene " + std::string(asked) + " is not in the scene list");
        return false;
    }
    state().pending = scene;
    state().pendingFrames = frames;
    return true;
}

}  // namespace

void SceneManager::registerScene(int buildIndex, std::string name, std::function<void()> build) {
    auto& reg = state().registry;
    // Registering a build index again replaces the earlier scene. This can move or remove entries,
    // so pointers from findScene do not stay valid across a registration.
    std::erase_if(reg, [&](const SceneInfo& s) { return s.buildIndex == buildIndex; });
    reg.push_back({buildIndex, std::move(name), std::move(build)});
    std::sort(reg.begin(), reg.end(),
              [](const SceneInfo& a, const SceneInfo& b) { return a.buildIndex < b.buildIndex; });
}

// The list is sorted by build index, so if two scenes share a name the one with the lower index is
// found.
const SceneInfo* SceneManager::findScene(std::string_view name) {
    for (const auto& s : state().registry)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

const SceneInfo* SceneManager::findScene(int buildIndex) {
    for (const auto& s : state().registry)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

const std::vector<SceneInfo>& SceneManager::scenes() {
    return state().registry;
}

bool SceneManager::loadScene(std::string_view name) {
    return request(findScene(name), name, 0);
}

bool SceneManager::loadScene(int index) {
    // The temporary name lives until request returns, so the view passed to it stays valid.
    return request(findScene(index), indexName(index), 0);
}

// A background load completes at the end of the next frame; the current scene runs on.
bool SceneManager::loadSceneInBackground(std::string_view name) {
    return request(findScene(name), name, 1);
}

bool SceneManager::loadSceneInBackground(int index) {
    return request(findScene(index), indexName(index), 1);
}

int SceneManager::activeSceneIndex() {
    return state().activeIndex;
}
const std::string& SceneManager::activeSceneName() {
    return state().activeName;
}

std::uint64_t SceneManager::activeSceneSerial() {
    return state().loadSerial;
}

bool SceneManager::loadPending() {
    return state().pending != nullptr;
}

}  // namespace dl
