#include "engine/render/VisibilityTracker.h"

#include "engine/core/Dispatch.h"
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

void VisibilityTracker::update(float screenAspect) {
    std::vector<ViewVolume> views;
    for (const Camera* c : Camera::enabledCameras()) views.emplace_back(*c, screenAspect);

    const auto& renderers = MeshRenderer::all();
    for (MeshRenderer* r : renderers) {
        r->visible_ = false;
        for (const ViewVolume& v : views)
            if (v.sees(*r)) {
                r->visible_ = true;
                break;
            }
    }

    // The object's state is kept on its first renderer (in registration order); the others
    // only contribute. One lookup per renderer rather than a scan of its object's components;
    // objects are visited in renderer order so the notices come in a repeatable order.
    leadIndex_.clear();
    leads_.clear();
    for (MeshRenderer* r : renderers) {
        auto [it, fresh] = leadIndex_.try_emplace(&r->object(), leads_.size());
        if (fresh)
            leads_.push_back({r, r->visible_});
        else
            leads_[it->second].anyVisible = leads_[it->second].anyVisible || r->visible_;
    }
    appeared_.clear();
    vanished_.clear();
    for (const Lead& lead : leads_) {
        if (lead.anyVisible == lead.first->objectVisible_) continue;
        lead.first->objectVisible_ = lead.anyVisible;
        (lead.anyVisible ? appeared_ : vanished_).emplace_back(&lead.first->object());
    }

    // Sent only after the pass: a handler may destroy or create renderers.
    for (const ObjectRef& o : vanished_)
        if (SceneObject* obj = o.get()) Dispatch::becameInvisible(*obj);
    for (const ObjectRef& o : appeared_)
        if (SceneObject* obj = o.get()) Dispatch::becameVisible(*obj);
}

}  // namespace dl
