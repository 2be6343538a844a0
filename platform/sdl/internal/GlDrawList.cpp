/*
 * Turns the renderers one camera sees into instanced batches over a single shared array of model
 * matrices. build() culls, splits each visible renderer into one item per submesh, sorts the items
 * and merges equal neighbours; record() then writes the result down for comparison with another
 * frame. Batches hold materials by raw pointer, so these must outlive the list's use.
 */
#include "platform/sdl/internal/GlDrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/VisibilityTracker.h"
#include "platform/sdl/internal/FrameRecord.h"

namespace dl {
namespace {

// Static, so its address stays valid after build() and submeshes without a material can share
// batches.
const Material& fallbackMaterial() {
    static const Material plain;
    return plain;
}

bool sameBatch(const GlBatch& b, const MeshRenderer& r, const Material* m, std::uint32_t sub) {
    return b.mesh == r.mesh() && b.material == m && b.submesh == sub;
}

}  // namespace

void GlDrawList::build(const std::vector<MeshRenderer*>& renderers, const ViewVolume& volume,
                       const VisibilityPass* pass) {
    opaqueItems_.clear();
    blendedItems_.clear();
    opaque_.clear();
    blended_.clear();
    models_.clear();
    drawn_ = culled_ = 0;
    const Vec3 eye = volume.camera().transform().position();
    const int view = pass ? pass->indexOf(volume) : -1;
    for (const MeshRenderer* r : renderers) {
        // Zero means hidden and a positive value seen; a negative one means no answer, so the
        // volume is tested directly.
        const int known = pass ? pass->seen(*r, view) : -1;
        if (known == 0 || (known < 0 && !volume.sees(*r))) {
            ++culled_;
            continue;
        }
        ++drawn_;
        collect(*r, eye);
    }
    // Brings items with equal keys side by side, since group() merges neighbours only.
    std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
        return std::tuple(a.material->queueOffset, a.material, a.renderer->mesh().get(),
                          a.submesh) <
               std::tuple(b.material->queueOffset, b.material, b.renderer->mesh().get(), b.submesh);
    });
    // Far to near so that nearer glass and glows cover what lies behind.
    std::stable_sort(blendedItems_.begin(), blendedItems_.end(), [](const Item& a, const Item& b) {
        if (a.material->queueOffset != b.material->queueOffset)
            return a.material->queueOffset < b.material->queueOffset;
        return a.distance > b.distance;
    });
    group(opaqueItems_, opaque_);
    group(blendedItems_, blended_);
    // Moving whole batches is fine, as each keeps its firstInstance into the unmoved matrices.
    // Blended batches stay as they are, or their far to near order would break.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const GlBatch& a, const GlBatch& b) {
        if (a.material->queueOffset != b.material->queueOffset)
            return a.material->queueOffset < b.material->queueOffset;
        return a.nearest < b.nearest;
    });
}

void GlDrawList::collect(const MeshRenderer& r, const Vec3& eye) {
    const auto& materials = r.sharedMaterials();
    const float distance = glm::distance(eye, r.worldBounds().center);
    const std::size_t submeshes = r.mesh()->submeshCount();
    for (std::size_t i = 0; i < submeshes; ++i) {
        const Material* m = nullptr;
        // The last material serves any submeshes beyond the list: with 2 materials and 4
        // submeshes, submeshes 1 to 3 use material 1.
        if (!materials.empty()) m = materials[std::min(i, materials.size() - 1)].get();
        if (!m) m = &fallbackMaterial();
        Item item{&r, m, std::uint32_t(i), distance};
        (m->transparent() ? blendedItems_ : opaqueItems_).push_back(item);
    }
}

void GlDrawList::group(std::vector<Item>& items, std::vector<GlBatch>& out) {
    for (const Item& item : items) {
        // Only the last batch is compared, so blended items A, B, A give three batches and keep
        // their depth order.
        if (out.empty() || !sameBatch(out.back(), *item.renderer, item.material, item.submesh)) {
            out.push_back({item.renderer->mesh(), item.submesh, item.material,
                           std::uint32_t(models_.size()), 0, item.distance});
        }
        models_.push_back(item.renderer->transform().localToWorld());
        ++out.back().instanceCount;
        out.back().nearest = std::min(out.back().nearest, item.distance);
    }
}

void GlDrawList::record(FrameRecord& out) const {
    for (const auto* batches : {&opaque_, &blended_}) {
        // The count marks where the opaque batches end and the blended ones begin.
        out.add(batches->size());
        for (const GlBatch& b : *batches) {
            out.addMesh(b.mesh);
            out.add(b.submesh);
            out.addMaterial(*b.material);
            out.add(b.firstInstance);
            out.add(b.instanceCount);
        }
    }
    out.addAll(models_);
}

}  // namespace dl
