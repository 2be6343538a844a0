#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace dl {

class SceneObject;
class Transform;

// The character screen's stage: the run's six characters, each in its own colours on a lit
// pedestal, in a row, with the stage camera that glides from one to the next. It stands far
// off to the side of the backdrop's track, and starts hidden.
struct CharacterStage {
    SceneObject* root = nullptr;
    Transform* camera = nullptr;
    std::vector<SceneObject*> figures;  // by character index
    std::vector<Vec3> cameraPositions;  // the camera's local position for each character
};

CharacterStage buildCharacterStage();

}  // namespace dl
