#pragma once

namespace dl {

// Puts the game's scenes in the engine's scene list: the splash scene at 0, "MainMenu" at 1
// and the run scenes from 2 on.
void registerGameScenes();

}  // namespace dl
