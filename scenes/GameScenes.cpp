#include "scenes/GameScenes.h"

#include "scenes/run/RunScene.h"

namespace dl {

void registerGameScenes() {
    registerRunScenes();
}

}  // namespace dl
