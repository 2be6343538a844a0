#pragma once

namespace dl {

class SceneObject;

// The ad test panel, a hidden screen of the menu for checking the ad set-up on a device: one
// button per handler of testttttt, each named after its handler, and "CloseAdPanel". Five taps
// within three seconds on `opener` (the coin counter; given a button if it has none) open it.
// Returns the panel.
SceneObject& buildAdTestPanel(SceneObject& ui, SceneObject& opener);

}  // namespace dl
