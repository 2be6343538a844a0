#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace dl {

class SceneObject;

// A named recipe that builds a fresh object tree. Every clone is an independent copy whose
// create and enable calls have run by the time clone() returns.
class Template {
  public:
    using Recipe = std::function<SceneObject&()>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    const std::string& name() const;
    explicit operator bool() const { return static_cast<bool>(impl_); }

    // Keeps the rotation the recipe gave the root.
    SceneObject* clone(const Vec3& position) const;
    SceneObject* clone(const Vec3& position, const Quat& rotation) const;
    SceneObject* clone() const;

  private:
    struct Impl {
        std::string name;
        Recipe recipe;
    };
    SceneObject* build(const Vec3* position, const Quat* rotation) const;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace dl
