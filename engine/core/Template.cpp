/*
 * Builds object trees from a stored recipe. Each clone() overload passes what it was given to
 * build(), where a null position or rotation keeps the recipe's own. Copies of a template share
 * one constant name and recipe, and an empty template clones to null.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace dl {

Template::Template(std::string name, Recipe recipe)
    : impl_(std::make_shared<Impl>(Impl{std::move(name), std::move(recipe)})) {}

const std::string& Template::name() const {
    static const std::string none;
    return impl_ ? impl_->name : none;
}

SceneObject* Template::clone(const Vec3& position) const {
    return build(&position, nullptr);
}

SceneObject* Template::clone(const Vec3& position, const Quat& rotation) const {
    return build(&position, &rotation);
}

SceneObject* Template::clone() const {
    return build(nullptr, nullptr);
}

SceneObject* Template::build(const Vec3* position, const Quat* rotation) const {
    if (!impl_) return nullptr;
    World& world = Engine::current().world();
    world.beginBuild();
    SceneObject& root = impl_->recipe();
    // The placement is set before endBuild(), so the create and enable calls already see it.
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setRotation(*rotation);
    // Those calls may destroy the new root, in which case the reference yields null instead of a
    // dangling pointer.
    ObjectRef ref(&root);
    world.endBuild();
    return ref.get();
}

}  // namespace dl
