#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Bounds.h"

namespace dl {

class MeshRenderer;
class Transform;

// The renderers under one scene root. Its bound holds every one of them in every
// orientation of their own transforms, so it stays good while the parts only spin; it is
// worked out again when the root's tree moves (Transform::treePlacement) or one of the
// members' meshes changes its bounds (a mesh changing elsewhere costs a glance at each
// member's mesh, not the bound).
// A group wholly out of every camera's view, none of whose objects was last announced as
// seen, can be passed over whole by the visibility pass.
struct RendererGroup {
    Transform* root = nullptr;
    std::vector<MeshRenderer*> members;  // in registration order
    std::uint64_t placement = 0;         // the root's tree placement the members were sorted at
    std::uint64_t meshChanges = 0;       // Mesh::boundsChanges() when the bound was last checked
    bool boundKnown = false;
    Bounds bound;
    std::uint64_t passedOver = 0;  // the visibility pass that passed over the group
    bool announced = false;        // an object of the group was last announced as seen
};

// Every group, kept up to date as renderers register and leave.
class RendererGroups {
  public:
    static void add(MeshRenderer& renderer);
    static void remove(MeshRenderer& renderer);
    // Moves the members whose root changed to their new root's group. Call when a group's
    // root reports a new tree placement.
    static void regroup(RendererGroup& group);
    static const Bounds& bound(RendererGroup& group);
    // Whether bound() has it at hand, without working it out again.
    static bool boundAtHand(const RendererGroup& group);
    // A box holding the renderer's mesh in any orientation of its own transform; false
    // without a mesh.
    static bool spinProofBox(const MeshRenderer& renderer, Bounds& out);
    static const std::vector<RendererGroup*>& all();

  private:
    static void insert(RendererGroup& group, MeshRenderer& renderer);
    static RendererGroup& groupOf(Transform& root);
    static void dropIfEmpty(RendererGroup& group);
    static bool meshesChanged(const RendererGroup& group);
};

}  // namespace dl
