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

    // The object's state is kept on its first renderer; the others only contribute.
    appeared_.clear();
    vanished_.clear();
    for (MeshRenderer* r : renderers) {
        SceneObject& o = r->object();
        MeshRenderer* first = nullptr;
        bool any = false;
        for (const auto& c : o.components())
            if (auto* m = dynamic_cast<MeshRenderer*>(c.get())) {
                if (!first) first = m;
                any = any || m->visible_;
            }
        if (first != r || any == r->objectVisible_) continue;
        r->objectVisible_ = any;
        (any ? appeared_ : vanished_).emplace_back(&o);
    }

    // Sent only after the pass: a handler may destroy or create renderers.
    for (const ObjectRef& o : vanished_)
        if (SceneObject* obj = o.get()) Dispatch::becameInvisible(*obj);
    for (const ObjectRef& o : appeared_)
        if (SceneObject* obj = o.get()) Dispatch::becameVisible(*obj);
}

}  // namespace dl
