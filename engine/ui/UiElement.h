#pragma once

#include <string>

#include "engine/core/Math.h"

namespace dl {

class SceneObject;

// Builds UI objects in scene code: a child of `parent` (or a scene root) with a RectLayout.
SceneObject& createUiObject(std::string name, SceneObject* parent);
// The same, pinned at an anchor point of the parent (fractions of it), its pivot `position`
// canvas units from that point.
SceneObject& createUiObject(std::string name, SceneObject& parent, Vec2 anchor, Vec2 position,
                            Vec2 size, Vec2 pivot = {0.5f, 0.5f});
// A scene root with a Canvas and a layout covering the screen.
SceneObject& createCanvasObject(std::string name);

}  // namespace dl
