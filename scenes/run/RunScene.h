#pragma once

#include "scenes/run/RunSceneKind.h"

namespace dl {

// Builds the objects of a run scene into the scene being loaded.
void buildRunScene(RunSceneKind kind);

// Puts "gamePlay" (2) and "gameplay T" (3) in the scene list.
void registerRunScenes();

}  // namespace dl
