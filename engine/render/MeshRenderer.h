#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace dl {

struct RendererGroup;

// Draws a mesh at its object's transform with one material per submesh. Materials are
// shared until a renderer asks for its own with material(): the first such call copies the
// shared material into an instance that only this renderer uses from then on (so a lane
// marker turning red does not paint every marker). sharedMaterial() never copies.
//
// The render subsystem decides once per frame, after the behaviours' after-frame step,
// whether any enabled camera sees the renderer; the object's behaviours hear of each
// change through onBecameVisible / onBecameInvisible. A disabled renderer is not seen.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    ~MeshRenderer() override;

    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

    // Material 0.
    const MaterialPtr& sharedMaterial() const;
    void setSharedMaterial(MaterialPtr material);
    // This renderer's own copy of material `index`, made on first use.
    Material& material(std::size_t index = 0);
    std::size_t materialCount() const { return materials_.size(); }
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<MaterialPtr> materials);

    // Local mesh bounds taken through the object's world matrix.
    Bounds worldBounds() const;
    // Whether worldBounds() has them at hand (neither the transform nor the mesh moved since).
    bool worldBoundsKnown() const;
    // A box that holds the mesh in every orientation of the renderer's own transform, for a
    // renderer that only turned about its own origin since the last call (a spinning coin):
    // made once and kept while its tree does not move. Null otherwise.
    const Bounds* spinProofBounds() const;

    // Seen by at least one camera at the last visibility pass.
    bool isVisible() const { return visible_; }

    bool castsShadows = false;  // kept for scene content; the renderer draws no shadows

    // Every created renderer, in creation order (enabled or not).
    static const std::vector<MeshRenderer*>& all();
    // Its place in that order.
    std::uint64_t registrationOrder() const { return serial_; }
    // The group of renderers under the same scene root (null until created).
    RendererGroup* group() const { return group_; }

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    friend class RendererGroups;
    friend class VisibilityPass;
    friend class VisibilityTracker;

    // What the last visibility pass found, and what it depended on.
    void noteSeen(std::uint64_t pass, std::uint32_t seenBy, bool seen);
    void chooseLead();

    MeshPtr mesh_;
    // World bounds of the last query, reused while neither the transform nor the mesh moved
    // (most of the track stands still; visibility asks for every renderer every frame).
    mutable Bounds cachedBounds_{};
    mutable const Mesh* cachedMesh_ = nullptr;
    mutable std::uint64_t cachedMeshVersion_ = 0;
    mutable std::uint64_t cachedTransformVersion_ = 0;
    mutable Bounds spinProof_{};
    mutable std::uint64_t spinProofPlacement_ = 0;  // of the root, when spinProof_ was made
    mutable std::uint64_t lastRootPlacement_ = 0;   // of the root, at the last call
    mutable std::uint64_t spinProofMeshBounds_ = 0;  // the mesh's boundsVersion() then
    mutable const Mesh* spinProofMesh_ = nullptr;
    std::vector<MaterialPtr> materials_;
    std::vector<bool> ownsMaterial_;
    bool visible_ = false;        // this renderer, last pass
    bool objectVisible_ = false;  // the object as last announced (kept on its lead)
    bool anyVisible_ = false;     // the object this pass (kept on its lead)
    bool registered_ = false;
    // The object's first registered renderer, which keeps the object's state.
    MeshRenderer* lead_ = this;
    RendererGroup* group_ = nullptr;
    std::uint64_t serial_ = 0;  // registration order
    std::uint64_t seenPass_ = 0;
    std::uint32_t seenBy_ = 0;  // bit i: view i of that pass
    std::uint64_t seenTransform_ = 0;
    const Mesh* seenMesh_ = nullptr;
    std::uint64_t seenMeshVersion_ = 0;
    bool seenActive_ = false;
};

}  // namespace dl
