#pragma once

namespace dl {

class SceneObject;

// The loading screen, hidden: a full-screen panel with the spinner and the animated caption.
// Showing it starts the wait, after which it loads the run scene (LoadingRotation_QLMTONE).
// Shared by the menu and the run scenes.
SceneObject& buildLoadingScreen(SceneObject& parent);

}  // namespace dl
