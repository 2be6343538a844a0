#include "engine/render/VisibilityTracker.h"

#include <algorithm>

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/internal/RendererGroups.h"

namespace dl {

bool VisibilityTracker::seenBy(const Camera& camera, const MeshRenderer& renderer,
                               float screenAspect) {
    return ViewVolume::sightOf(camera, screenAspect).sees(renderer);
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
    if (index < 0 || !Engine::exists() || Engine::current().world().destructions() != destructions_)
        return -1;
    if (r.group_ && r.group_->passedOver == id_ && r.seenPass_ != id_) {
        // Passed over with its group: unseen, if it has not moved since.
        return r.group_->root->treePlacement() == r.group_->placement ? 0 : -1;
    }
    if (r.seenPass_ != id_) return -1;
    if (r.seenTransform_ != r.transform().version() || r.seenMesh_ != r.mesh().get() ||
        (r.mesh() && r.seenMeshVersion_ != r.mesh()->version()) ||
        r.seenActive_ != r.isActiveAndEnabled())
        return -1;
    return int((r.seenBy_ >> index) & 1u);
}

// A group can be passed over when no camera can see any part of it, whatever the world bend
// does to it, and none of its objects was last announced as seen: nothing about it can
// change in this pass.
bool VisibilityTracker::passesOver(RendererGroup& group) const {
    if (group.announced) return false;
    if (pass_.views_.empty()) return true;
    const Bounds& box = RendererGroups::bound(group);
    for (const ViewVolume& v : pass_.views_)
        if (!v.clearlyMisses(box)) return false;
    return true;
}

void VisibilityTracker::update(float screenAspect) {
    ++pass_.id_;
    pass_.destructions_ = Engine::exists() ? Engine::current().world().destructions() : 0;
    pass_.views_.clear();
    // Judged from each camera's sight, which the picture's own moves leave where it is.
    for (const Camera* c : Camera::enabledCameras())
        pass_.views_.push_back(ViewVolume::sightOf(*c, screenAspect));

    // Groups whose trees changed are sorted first: renderers may move between groups.
    const std::vector<RendererGroup*> groups = RendererGroups::all();
    for (RendererGroup* g : groups)
        if (g->root->treePlacement() != g->placement) RendererGroups::regroup(*g);

    // The object's state is kept on its first renderer (in registration order, its lead);
    // the others only contribute, and come after it in its group. The notices are sent in
    // renderer order, so they come in a repeatable order.
    notices_.clear();
    for (RendererGroup* g : RendererGroups::all()) {
        if (passesOver(*g)) {
            g->passedOver = pass_.id_;
            continue;
        }
        // A view holding the whole group sees each member it can draw: no bounds needed. A
        // group in view whose tree moved (the runner, the pursuer, a cart) has each member
        // tested anyway: its bound would cost as much again, every frame.
        holds_.clear();
        const bool bounded = !g->announced || RendererGroups::boundAtHand(*g);
        for (const ViewVolume& v : pass_.views_)
            holds_.push_back(bounded && v.clearlyHolds(RendererGroups::bound(*g)));
        for (MeshRenderer* r : g->members) {
            std::uint32_t seenBy = 0;
            bool seen = false;
            for (std::size_t i = 0; i < pass_.views_.size(); ++i) {
                const ViewVolume& v = pass_.views_[i];
                if (!(holds_[i] ? v.seesInside(*r) : v.sees(*r))) continue;
                seen = true;
                if (i < VisibilityPass::kKeptViews) seenBy |= 1u << i;
            }
            r->noteSeen(pass_.id_, seenBy, seen);
            if (r->lead_ == r)
                r->anyVisible_ = r->visible_;
            else
                r->lead_->anyVisible_ = r->lead_->anyVisible_ || r->visible_;
        }
        bool announced = false;
        for (MeshRenderer* r : g->members) {
            if (r->lead_ != r) continue;
            if (r->anyVisible_ != r->objectVisible_) {
                r->objectVisible_ = r->anyVisible_;
                notices_.push_back({r->serial_, ObjectRef(&r->object()), r->anyVisible_});
            }
            announced = announced || r->objectVisible_;
        }
        g->announced = announced;
    }
    std::sort(notices_.begin(), notices_.end(),
              [](const Notice& a, const Notice& b) { return a.order < b.order; });
    appeared_.clear();
    vanished_.clear();
    for (const Notice& n : notices_) (n.appeared ? appeared_ : vanished_).push_back(n.object);

    // Sent only after the pass: a handler may destroy or create renderers.
    for (const ObjectRef& o : vanished_)
        if (SceneObject* obj = o.get()) Dispatch::becameInvisible(*obj);
    for (const ObjectRef& o : appeared_)
        if (SceneObject* obj = o.get()) Dispatch::becameVisible(*obj);
}

}  // namespace dl
