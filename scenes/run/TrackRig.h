#pragma once

#include "scenes/run/RunWorlds.h"
#include "scenes/world/WorldContent.h"

class GameControllerQLMTONE;

namespace dl {

class SceneObject;

// The object tagged "GameController": the run controller with the two worlds' segments and
// every template it spawns, the obstacle generator and the world bend; and the opening
// stretch of track it removes once the runner is under way. The track starts in
// `worlds.first`, on its opening stretch.
GameControllerQLMTONE& buildTrack(const WorldContent& content, const RunTuning& tuning,
                                  SceneObject& player, const RunWorlds& worlds);

}  // namespace dl
