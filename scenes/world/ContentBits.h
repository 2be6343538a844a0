#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace dl {

class BoxCollider;
class MeshRenderer;

// Small steps every recipe of the world repeats.
namespace content {

// A new object under parent at a local position.
SceneObject& child(SceneObject& parent, std::string name, const Vec3& localPosition = Vec3(0.f));
MeshRenderer& draw(SceneObject& object, MeshPtr mesh, MaterialPtr material);
// A box collider on the object itself; size in local units around the centre.
BoxCollider& solidBox(SceneObject& object, const Vec3& size, const Vec3& centre = Vec3(0.f));
BoxCollider& triggerBox(SceneObject& object, const Vec3& size, const Vec3& centre = Vec3(0.f));
// A child carrying only a solid box (the visible part is merged into the parent's mesh).
SceneObject& solidChild(SceneObject& parent, std::string name, std::string tag, const Vec3& centre,
                        const Vec3& size);

}  // namespace content

}  // namespace dl
