/*
 * Registers the menu scenes first, which keeps the run scenes behind them.
 */
#include "scenes/GameScenes.h"

#include "scenes/menu/MenuScene.h"
#include "scenes/run/RunScene.h"

namespace dl {

void registerGameScenes() {
    registerMenuScenes();
    registerRunScenes();
}

}  // namespace dl
