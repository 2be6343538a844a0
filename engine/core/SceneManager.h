#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    std::function<void()> build;  // creates the scene's objects
};

// Scenes by name (case-insensitive) and build index. A load takes effect at the end of the
// frame; a background load a frame later. Loading ends every object, call and sequence of
// the scene that is left, except objects kept across loads.
class SceneManager {
  public:
    static void registerScene(int buildIndex, std::string name, std::function<void()> build);
    static const SceneInfo* findScene(std::string_view name);
    static const SceneInfo* findScene(int buildIndex);
    static const std::vector<SceneInfo>& scenes();

    // False (and a log line) when no such scene is registered; the current scene stays.
    static bool loadScene(std::string_view name);
    static bool loadScene(int buildIndex);
    static bool loadSceneInBackground(std::string_view name);
    static bool loadSceneInBackground(int buildIndex);

    static int activeSceneIndex();
    static const std::string& activeSceneName();
    // Unique to each load of a scene in the process (0 before any): a value noted while a scene
    // runs tells later whether that same load is still the current scene, even a reload of it.
    static std::uint64_t activeSceneSerial();
    static bool loadPending();
};

}  // namespace dl
