#pragma once

namespace dl {

class SceneObject;

// The ad test panel: a hidden screen over `parent` (a canvas of the scene, in units of the
// 720 × 1280 reference) with one button per handler of testttttt, each named after its handler,
// and "CloseAdPanel". Five taps within three seconds on `opener` (given a button if it has
// none) open it. Returns the panel.
SceneObject& buildAdTestPanel(SceneObject& parent, SceneObject& opener);

}  // namespace dl
