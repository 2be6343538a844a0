#pragma once

namespace dl {

// The two run scenes: the normal run opens with the tutorial on the first two runs, the
// training run is gentler and opens with a countdown.
enum class RunSceneKind { Normal, Training };

inline constexpr const char* kNormalRunScene = "gamePlay";
inline constexpr const char* kTrainingRunScene = "gameplay T";
inline constexpr int kNormalRunSceneIndex = 2;
inline constexpr int kTrainingRunSceneIndex = 3;

}  // namespace dl
