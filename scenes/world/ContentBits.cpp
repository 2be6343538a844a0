/*
 * Wraps the few calls that set up a scene object for the templates. child makes an object and
 * places it, the draw and box helpers add a component to an existing one, and solidChild combines
 * the two steps.
 */
#include "scenes/world/ContentBits.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace dl::content {

SceneObject& child(SceneObject& parent, std::string name, const Vec3& localPosition) {
    SceneObject& object = SceneObject::create(std::move(name));
    object.transform().setParent(&parent.transform(), false);
    // Set after the parent, so the position counts from the parent.
    object.transform().setLocalPosition(localPosition);
    return object;
}

MeshRenderer& draw(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

BoxCollider& solidBox(SceneObject& object, const Vec3& size, const Vec3& centre) {
    return object.addComponent<BoxCollider>(size, centre);
}

BoxCollider& triggerBox(SceneObject& object, const Vec3& size, const Vec3& centre) {
    auto& box = object.addComponent<BoxCollider>(size, centre);
    box.setTrigger(true);
    return box;
}

SceneObject& solidChild(SceneObject& parent, std::string name, std::string tag, const Vec3& centre,
                        const Vec3& size) {
    SceneObject& object = child(parent, std::move(name), centre);
    object.setTag(std::move(tag));
    // The child already stands at centre, so the box keeps its default zero offset; passing centre
    // here too would count it twice.
    solidBox(object, size);
    return object;
}

}  // namespace dl::content
