/*
 * Keeps a list of all created renderers and, for each one, its mesh, materials and cached world
 * bounds. onCreate() enters a renderer in the registry and its group; onDestroy(), or failing that
 * the destructor, takes it out, with registered_ guarding against doing either twice. One renderer
 * per object, the lead, holds the object-wide visibility state and hands it on when it is
 * destroyed.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/internal/RendererGroups.h"

namespace dl {
namespace {

std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

// Starts at 1, so a serial of 0 means the renderer was never registered.
std::uint64_t g_nextSerial = 1;

// A lasting null pointer, so that sharedMaterial() can return a reference even when the list is
// empty.
const MaterialPtr& noMaterial() {
    static const MaterialPtr none;
    return none;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)) {
    if (material) setSharedMaterial(std::move(material));
}

// Destroyed without its destroy hook (never woken, or torn down with its object): only the
// registry is touched, not the object's other components, which may be going as well.
MeshRenderer::~MeshRenderer() {
    if (!registered_) return;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    RendererGroups::remove(*this);
}

void MeshRenderer::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // The group's bound may rest on the old mesh, so it has to be worked out again. There is no
    // group before onCreate().
    if (group_) group_->boundKnown = false;
}

const MaterialPtr& MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? noMaterial() : materials_.front();
}

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownsMaterial_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        ownsMaterial_[0] = false;
    }
}

void MeshRenderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // Replaces every ownership flag, so the next material() call copies again instead of changing
    // a material that others may use.
    ownsMaterial_.assign(materials_.size(), false);
}

Material& MeshRenderer::material(std::size_t index) {
    // Asking past the end grows the list: index 2 on an empty list leaves slots 0 and 1 null and
    // gives slot 2 a default material.
    if (index >= materials_.size()) {
        materials_.resize(index + 1);
        ownsMaterial_.resize(index + 1, false);
    }
    if (!ownsMaterial_[index]) {
        const MaterialPtr& shared = materials_[index];
        materials_[index] =
            shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        ownsMaterial_[index] = true;
    }
    return *materials_[index];
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh_) return {transform().position(), Vec3(0.f)};
    const std::uint64_t moved = transform().version();
    // The pointer is compared as well as the version, because two different meshes can carry the
    // same version number.
    if (cachedMesh_ != mesh_.get() || cachedMeshVersion_ != mesh_->version() ||
        cachedTransformVersion_ != moved) {
        cachedBounds_ = mesh_->bounds().transformed(transform().localToWorld());
        cachedMesh_ = mesh_.get();
        cachedMeshVersion_ = mesh_->version();
        cachedTransformVersion_ = moved;
    }
    return cachedBounds_;
}

bool MeshRenderer::worldBoundsKnown() const {
    return mesh_ && cachedMesh_ == mesh_.get() && cachedMeshVersion_ == mesh_->version() &&
           cachedTransformVersion_ == transform().version();
}

const Bounds* MeshRenderer::spinProofBounds() const {
    if (!mesh_) return nullptr;
    const std::uint64_t placement = transform().root()->treePlacement();
    const bool still = placement == lastRootPlacement_;
    // Stored before the early return, so that the next call can find the tree still. With
    // placements 5, 7, 7 the first two calls return null and the third makes the box.
    lastRootPlacement_ = placement;
    if (!still) return nullptr;  // the tree moved: the exact bounds are due anyway
    if (spinProofPlacement_ != placement || spinProofMesh_ != mesh_.get() ||
        spinProofMeshBounds_ != mesh_->boundsVersion()) {
        if (!RendererGroups::spinProofBox(*this, spinProof_)) return nullptr;
        spinProofPlacement_ = placement;
        spinProofMesh_ = mesh_.get();
        spinProofMeshBounds_ = mesh_->boundsVersion();
    }
    return &spinProof_;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return registry();
}

void MeshRenderer::noteSeen(std::uint64_t pass, std::uint32_t seenBy, bool seen) {
    visible_ = seen;
    seenPass_ = pass;
    seenBy_ = seenBy;
    seenTransform_ = transform().version();
    seenMesh_ = mesh_.get();
    seenMeshVersion_ = mesh_ ? mesh_->version() : 0;
    seenActive_ = isActiveAndEnabled();
}

// The lead is the earliest registered of the object's renderers: as the registry keeps
// registration order, it is the first of them there.
void MeshRenderer::chooseLead() {
    // Starting from itself, a renderer with no earlier registered sibling becomes its own lead.
    lead_ = this;
    for (MeshRenderer* other : object().getComponents<MeshRenderer>())
        if (other->registered_ && other->serial_ < lead_->serial_) lead_ = other;
}

void MeshRenderer::onCreate() {
    if (registered_) return;
    registry().push_back(this);
    registered_ = true;
    // Must be set before chooseLead(), which compares serials: the default 0 would rank this
    // renderer ahead of its siblings.
    serial_ = g_nextSerial++;
    chooseLead();
    RendererGroups::add(*this);
}

void MeshRenderer::onDestroy() {
    if (!registered_) return;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    // Cleared before the siblings choose again below, so that chooseLead() passes over this
    // renderer.
    registered_ = false;
    RendererGroups::remove(*this);
    if (lead_ != this) return;
    // The next renderer keeps the object's state: it was announced as it is, not anew.
    for (MeshRenderer* other : object().getComponents<MeshRenderer>()) {
        if (!other->registered_ || other->lead_ != this) continue;
        // If serials 3, 5 and 8 share an object and 3 goes, both others pick 5, and only 5 takes
        // over the visible state.
        other->chooseLead();
        if (other->lead_ == other) other->objectVisible_ = objectVisible_;
    }
}

}  // namespace dl
