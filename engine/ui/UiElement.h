#pragma once

#include <string>

namespace dl {

class SceneObject;

// Builds UI objects in scene code: a child of `parent` (or a scene root) with a RectLayout.
SceneObject& createUiObject(std::string name, SceneObject* parent);
// A scene root with a Canvas and a layout covering the screen.
SceneObject& createCanvasObject(std::string name);

}  // namespace dl
