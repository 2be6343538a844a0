#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dl {

enum class Space { Self, World };

// Position, rotation and scale of a scene object, relative to its parent. The world matrix
// is cached and recomputed lazily; every change bumps a version that physics and the
// renderer compare to know what moved.
class Transform final : public Component {
  public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(fromEulerDegrees(degrees)); }

    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(fromEulerDegrees(degrees)); }
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const;  // rotation only
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 forward() const { return transformDirection(kForward); }
    Vec3 up() const { return transformDirection(kUp); }
    Vec3 right() const { return transformDirection(kRight); }

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names "Body/Arm.L"; null when absent.
    Transform* find(std::string_view path) const;
    Transform* root();

    // Grows whenever the world matrix of this transform may have changed.
    std::uint64_t version() const { return version_; }
    // On a root: grows whenever something in its tree may have moved or been scaled, or
    // joined or left the tree. A transform turning about its own origin while nothing hangs
    // below it moves nothing (a spinning coin): bounds that hold in every orientation stay
    // good, and this does not grow.
    std::uint64_t treePlacement() const { return treePlacement_; }

    // A watched transform goes on one process-wide list (once) each time its version grows,
    // until the list is taken: physics hears which of its many colliders moved instead of
    // asking every one each step. A transform leaves the list when it is destroyed.
    void watchChanges() { watched_ = true; }
    // The watched transforms whose version grew since the last call, in no set order.
    static std::vector<Transform*> takeChanged();

    ~Transform() override;

  private:
    friend class SceneObject;
    friend class World;
    Transform() = default;
    bool canBeDisabled() const override { return false; }
    void markDirty();
    void notePlacement();
    void detachFromParent();

    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_{1.f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
    std::uint64_t treePlacement_ = 1;
    bool watched_ = false;
    bool listed_ = false;  // on the list of changed watched transforms
};

}  // namespace dl
