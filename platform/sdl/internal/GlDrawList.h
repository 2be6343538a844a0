#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace dl {

class FrameRecord;
class MeshRenderer;
class ViewVolume;
class VisibilityPass;

// Instances of one submesh with one material, drawn in one call.
struct GlBatch {
    MeshPtr mesh;
    std::uint32_t submesh = 0;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;  // into the list's model matrices
    std::uint32_t instanceCount = 0;
    float nearest = 0.f;  // the eye's distance to its nearest instance
};

// What one camera draws this frame: the renderers its view volume sees, grouped so that
// repeated props (same mesh and material) become one instanced draw. Opaque batches go near
// to far, so that what stands in front hides what lies behind before it is shaded (a
// software renderer tests depth before it runs the shader); see-through ones back to front,
// merging neighbours that share mesh and material.
class GlDrawList {
  public:
    // The frame's visibility pass, when given, answers for the renderers it still holds for.
    void build(const std::vector<MeshRenderer*>& renderers, const ViewVolume& volume,
               const VisibilityPass* pass = nullptr);
    // Appends what these batches draw.
    void record(FrameRecord& out) const;

    const std::vector<GlBatch>& opaque() const { return opaque_; }
    const std::vector<GlBatch>& blended() const { return blended_; }
    const std::vector<Mat4>& models() const { return models_; }
    int renderersDrawn() const { return drawn_; }
    int renderersCulled() const { return culled_; }

  private:
    struct Item {
        const MeshRenderer* renderer;
        const Material* material;
        std::uint32_t submesh;
        float distance;
    };
    void collect(const MeshRenderer& r, const Vec3& eye);
    void group(std::vector<Item>& items, std::vector<GlBatch>& out);

    std::vector<Item> opaqueItems_, blendedItems_;
    std::vector<GlBatch> opaque_, blended_;
    std::vector<Mat4> models_;
    int drawn_ = 0, culled_ = 0;
};

}  // namespace dl
