#pragma once

namespace dl {

class SceneObject;

// The sun over the track, in the run and behind the menu: a directional light whose colour,
// strength and ambient the world being run through sets (WorldLookBlender).
SceneObject& buildSun();

}  // namespace dl
