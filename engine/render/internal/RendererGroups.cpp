/*
 * Sorts mesh renderers by the root of their transform tree and keeps one bounding box per root. A
 * renderer enters through add(), which finds or makes its root's group, and leaves through
 * remove(); a group left without members is deleted. These calls, like regroup(), only mark the
 * box as out of date, and bound() builds it again from the members' spin-proof boxes when next
 * asked. The registry is one for the whole process and has no lock, so calls must not overlap
 * between threads.
 */
#include "engine/render/internal/RendererGroups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace dl {
namespace {

struct Registry {
    // Held by pointer so that a group's address survives a rehash: the order list and each
    // member's group_ point straight at it.
    std::unordered_map<Transform*, std::unique_ptr<RendererGroup>> byRoot;
    std::vector<RendererGroup*> order;  // in the order the groups were made
};

Registry& registry() {
    static Registry r;
    return r;
}

// How far the linear part stretches any vector at most: for a turn with a scale on each axis
// (columns at right angles) the longest column, else the sum of squares' root.
float stretch(const Mat4& m) {
    const Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    const float l0 = glm::length(c0), l1 = glm::length(c1), l2 = glm::length(c2);
    const float slack = 1e-4f;
    // Each dot product is measured against the two lengths, so the test judges the angle and not
    // the size; a zero column counts as square.
    const bool square = std::abs(glm::dot(c0, c1)) <= slack * l0 * l1 &&
                        std::abs(glm::dot(c0, c2)) <= slack * l0 * l2 &&
                        std::abs(glm::dot(c1, c2)) <= slack * l1 * l2;
    // Columns a little off square can stretch a vector slightly beyond the longest one; the
    // factor, 1.0004, covers that tolerance.
    if (square) return std::max({l0, l1, l2}) * (1.f + 4.f * slack);
    return std::sqrt(l0 * l0 + l1 * l1 + l2 * l2);
}

}  // namespace

// Turning the renderer about its own pivot takes no point further from that pivot, so a sphere
// around it holds the mesh in every orientation, and the result is the box around that sphere.
bool RendererGroups::spinProofBox(const MeshRenderer& r, Bounds& out) {
    const MeshPtr& mesh = r.mesh();
    if (!mesh) return false;
    const Transform& t = r.transform();
    const Transform* parent = t.parent();
    const Vec3 origin =
        parent ? Vec3(parent->localToWorld() * Vec4(t.localPosition(), 1.f)) : t.localPosition();
    const float parentStretch = parent ? stretch(parent->localToWorld()) : 1.f;
    const Vec3 s = glm::abs(t.localScale());
    const Bounds& b = mesh->bounds();
    // The furthest a corner can lie from the mesh's origin: center (1, 0, 0) with extents (2, 4,
    // 0) gives (3, 4, 0), so 5. A local scale of (1, 2, 1) without a parent then makes the radius
    // 10, before the margin.
    const float reach = glm::length(glm::abs(b.center) + b.extents);
    // A little over, so that rounding in the exact bounds never pokes out.
    const float radius =
        parentStretch * std::max({s.x, s.y, s.z}) * reach * 1.001f + 1e-4f * glm::length(origin);
    out = {origin, Vec3(radius)};
    return true;
}

const std::vector<RendererGroup*>& RendererGroups::all() {
    return registry().order;
}

RendererGroup& RendererGroups::groupOf(Transform& root) {
    Registry& reg = registry();
    auto& slot = reg.byRoot[&root];
    if (!slot) {
        slot = std::make_unique<RendererGroup>();
        slot->root = &root;
        slot->placement = root.treePlacement();
        reg.order.push_back(slot.get());
    }
    return *slot;
}

void RendererGroups::insert(RendererGroup& group, MeshRenderer& r) {
    auto at = std::upper_bound(group.members.begin(), group.members.end(), &r,
                               [](const MeshRenderer* a, const MeshRenderer* b) {
                                   return a->registrationOrder() < b->registrationOrder();
                               });
    group.members.insert(at, &r);
    group.boundKnown = false;
    r.group_ = &group;
}

void RendererGroups::add(MeshRenderer& r) {
    insert(groupOf(*r.transform().root()), r);
}

void RendererGroups::remove(MeshRenderer& r) {
    RendererGroup* group = r.group_;
    if (!group) return;
    std::erase(group->members, &r);
    group->boundKnown = false;
    r.group_ = nullptr;
    dropIfEmpty(*group);
}

void RendererGroups::dropIfEmpty(RendererGroup& group) {
    if (!group.members.empty()) return;
    Registry& reg = registry();
    // Unlisted before the map destroys it, so all() is not left with a pointer to a deleted group.
    std::erase(reg.order, &group);
    reg.byRoot.erase(group.root);  // the group goes here
}

// The root must still be alive. The call may lengthen or shorten the list behind all() and may
// delete the group itself, so hold neither iterators into that list nor the reference across it.
void RendererGroups::regroup(RendererGroup& group) {
    group.placement = group.root->treePlacement();
    group.boundKnown = false;
    std::vector<MeshRenderer*> moving;
    for (MeshRenderer* r : group.members)
        if (r->transform().root() != group.root) moving.push_back(r);
    if (moving.empty()) return;
    std::erase_if(group.members, [&](MeshRenderer* r) {
        return std::find(moving.begin(), moving.end(), r) != moving.end();
    });
    for (MeshRenderer* r : moving) insert(groupOf(*r->transform().root()), *r);
    dropIfEmpty(group);  // last: it may delete the group
}

// Whether a member's mesh had its bounds worked out again since the group's bound was checked.
bool RendererGroups::meshesChanged(const RendererGroup& group) {
    // With the bound checked at 7, a foreign mesh raising the counter to 8 leaves members at 7 or
    // below, and the bound stands; a member stamped 8 makes it stale.
    for (const MeshRenderer* r : group.members)
        if (r->mesh() && r->mesh()->boundsVersion() > group.meshChanges) return true;
    return false;
}

bool RendererGroups::boundAtHand(const RendererGroup& group) {
    return group.boundKnown &&
           (group.meshChanges == Mesh::boundsChanges() || !meshesChanged(group));
}

// Placement is not compared here: once the root's tree has moved, regroup() has to run first, or
// the old box is returned.
const Bounds& RendererGroups::bound(RendererGroup& group) {
    const std::uint64_t changes = Mesh::boundsChanges();
    if (group.boundKnown && (group.meshChanges == changes || !meshesChanged(group))) {
        // Moving the stamp forward spares the walk over the members until another mesh changes.
        group.meshChanges = changes;
        return group.bound;
    }
    bool any = false;
    for (const MeshRenderer* r : group.members) {
        Bounds box;
        if (!RendererGroups::spinProofBox(*r, box)) continue;
        if (any)
            group.bound.encapsulate(box);
        else
            group.bound = box;
        any = true;
    }
    // Without a single mesh the bound shrinks to a point at the root.
    if (!any) group.bound = {group.root->position(), Vec3(0.f)};
    group.boundKnown = true;
    group.meshChanges = changes;
    return group.bound;
}

}  // namespace dl
