#pragma once

namespace dl {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr int kSplashSceneIndex = 0;
inline constexpr int kMenuSceneIndex = 1;

// Builds the menu scene into the scene being loaded: the backdrop, the sound service, every
// screen's panel and the behaviours that switch between them.
void buildMenuScene();
// The splash: the game's logo fading in, then the menu scene.
void buildSplashScene();

// Puts the splash scene (0) and "MainMenu" (1) in the scene list.
void registerMenuScenes();

}  // namespace dl
