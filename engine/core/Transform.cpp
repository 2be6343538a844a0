/*
 * Keeps the local position, rotation and scale as the source of truth and derives world values
 * through the parent links. Setters write local values and call markDirty, which spreads down the
 * subtree; localToWorld rebuilds on demand, parents first. Moves that affect placement are counted
 * on the root of the tree, and watched transforms that change are gathered on one shared list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace dl {
namespace {

std::vector<Transform*>& changedWatched() {
    static std::vector<Transform*> changed;
    return changed;
}

}  // namespace

// The shared list holds raw pointers, so a listed transform must take itself off before it dies.
Transform::~Transform() {
    if (listed_) std::erase(changedWatched(), this);
}

// Clearing listed_ lets the next change list a transform again. The returned pointers are no
// longer tracked: use them before any of these transforms is destroyed.
std::vector<Transform*> Transform::takeChanged() {
    std::vector<Transform*> taken;
    taken.swap(changedWatched());
    for (Transform* t : taken) t->listed_ = false;
    return taken;
}

// The version and the list come before the early return, so a second move counts even if nobody
// read the matrix in between.
void Transform::markDirty() {
    ++version_;
    if (watched_ && !listed_) {
        listed_ = true;
        changedWatched().push_back(this);
    }
    if (dirty_) return;  // a dirty transform's whole subtree is dirty already
    dirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::notePlacement() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    ++t->treePlacement_;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
    notePlacement();
}

void Transform::setLocalRotation(const Quat& q) {
    // Normalizing stops rounding errors from piling up when rotate() multiplies turn upon turn.
    localRotation_ = glm::normalize(q);
    markDirty();
    if (!children_.empty()) notePlacement();  // what hangs below swings round
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
    notePlacement();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the point (1,0,0) lands at (7,0,0) in the parent's space.
        Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
        // Asking the parent first cleans every ancestor, which keeps the rule markDirty relies on:
        // nothing clean hangs below something dirty.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    return Vec3(localToWorld()[3]);
}

// The world point is brought into the parent's space: under an unturned, unscaled parent at
// (10,0,0), a target of (12,0,0) is stored as (2,0,0).
void Transform::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1.f)) : p);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// A plain product per axis that ignores rotations, so it is only approximate for a turned child of
// an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    return Vec3(localToWorld() * Vec4(p, 1.f));
}

Vec3 Transform::transformDirection(const Vec3& d) const {
    return rotation() * d;
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1.f));
}

// Self turns the delta by the world rotation but does not scale it, so distances are in world
// units either way.
void Transform::translate(const Vec3& delta, Space space) {
    Vec3 worldDelta = space == Space::Self ? transformDirection(delta) : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    // Spinning things turn by the same angles step after step: the turn is worked out once.
    static Vec3 lastAngles{std::numeric_limits<float>::quiet_NaN()};
    static Quat lastTurn{1.f, 0.f, 0.f, 0.f};
    // The NaN start differs from any ordinary angles, so the first call works out its turn. Bits
    // are compared, so 0 and -0 count as different.
    if (std::memcmp(&lastAngles, &eulerDegrees, sizeof lastAngles) != 0) {
        lastTurn = fromEulerDegrees(eulerDegrees);
        lastAngles = eulerDegrees;
    }
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    const Quat q = lastTurn;
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

// Local values and the dirty flag are left alone; setParent deals with those. The move is noted
// first, while the old root can still be reached.
void Transform::detachFromParent() {
    if (!parent_) return;
    notePlacement();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world values must be read before detaching, while the old parent chain still defines
    // them.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    notePlacement();  // the tree it leaves
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.f);
        localPosition_ = parent_ ? Vec3(parent_->worldToLocal() * Vec4(pos, 1.f)) : pos;
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * rot : rot;
        // World scale 6 under a parent of scale 2 is stored as 3.
        localScale_ = scale / parentScale;
    }
    markDirty();
    notePlacement();  // the tree it joins
    object().propagateActive();
}

// Siblings may share a name: if the first "Body" has no "Arm.L", the search goes on to the next
// "Body".
Transform* Transform::find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->object().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace dl
