#include "engine/render/VisibilityTracker.h"

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewVolume.h"

namespace dl {

bool VisibilityTracker::seenBy(const Camera& camera, const MeshRenderer& renderer,
                               float screenAspect) {
    return ViewVolume(camera, screenAspect).sees(renderer);
}

bool VisibilityTracker::seenByAny(const std::vector<Camera*>& cameras, const MeshRenderer& renderer,
                                  float screenAspect) {
    for (const Camera* c : cameras)
        if (seenBy(*c, renderer, screenAspect)) return true;
    return false;
}

int VisibilityPass::indexOf(const ViewVolume& view) const {
    for (std::size_t i = 0; i < views_.size() && i < kKeptViews; ++i)
        if (views_[i].sameAs(view)) return int(i);
    return -1;
}

int VisibilityPass::seen(const MeshRenderer& r, int index) const {
    if (index < 0 || r.seenPass_ != id_ || !Engine::exists() ||
        Engine::current().world().destructions() != destructions_)
        return -1;
    if (r.seenTransform_ != r.transform().version() || r.seenMesh_ != r.mesh().get() ||
        (r.mesh() && r.seenMeshVersion_ != r.mesh()->version()) ||
        r.seenActive_ != r.isActiveAndEnabled())
        return -1;
    return int((r.seenBy_ >> index) & 1u);
}

void VisibilityTracker::update(float screenAspect) {
    ++pass_.id_;
    pass_.destructions_ = Engine::exists() ? Engine::current().world().destructions() : 0;
    pass_.views_.clear();
    for (const Camera* c : Camera::enabledCameras()) pass_.views_.emplace_back(*c, screenAspect);

    // The object's state is kept on its first renderer (in registration order, its lead);
    // the others only contribute, and come after it. Objects are visited in renderer order
    // so the notices come in a repeatable order.
    const auto& renderers = MeshRenderer::all();
    for (MeshRenderer* r : renderers) {
        std::uint32_t seenBy = 0;
        bool seen = false;
        for (std::size_t i = 0; i < pass_.views_.size(); ++i) {
            if (!pass_.views_[i].sees(*r)) continue;
            seen = true;
            if (i < VisibilityPass::kKeptViews) seenBy |= 1u << i;
        }
        r->noteSeen(pass_.id_, seenBy, seen);
        if (r->lead_ == r)
            r->anyVisible_ = r->visible_;
        else
            r->lead_->anyVisible_ = r->lead_->anyVisible_ || r->visible_;
    }
    appeared_.clear();
    vanished_.clear();
    for (MeshRenderer* r : renderers) {
        if (r->lead_ != r || r->anyVisible_ == r->objectVisible_) continue;
        r->objectVisible_ = r->anyVisible_;
        (r->anyVisible_ ? appeared_ : vanished_).emplace_back(&r->object());
    }

    // Sent only after the pass: a handler may destroy or create renderers.
    for (const ObjectRef& o : vanished_)
        if (SceneObject* obj = o.get()) Dispatch::becameInvisible(*obj);
    for (const ObjectRef& o : appeared_)
        if (SceneObject* obj = o.get()) Dispatch::becameVisible(*obj);
}

}  // namespace dl
