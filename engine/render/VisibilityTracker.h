#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ViewVolume.h"

namespace dl {

class Camera;
class MeshRenderer;
struct RendererGroup;

// The one culling test of a frame: which of the enabled cameras saw each renderer (the answers
// of the first 32 are kept).
// The renderer's draw lists take these answers instead of testing again, as long as nothing
// that decides them has changed since (see stillHolds).
class VisibilityPass {
  public:
    static constexpr std::size_t kKeptViews = 32;  // one bit each
    std::uint64_t id() const { return id_; }
    const std::vector<ViewVolume>& views() const { return views_; }
    // The index of the view equal to this one (same camera, frustum and bend); -1 if none.
    int indexOf(const ViewVolume& view) const;
    // Whether view `index` of this pass saw the renderer, when the answer still holds: the
    // renderer was tested in this pass and has not moved, changed mesh or been switched
    // since, and no object was destroyed and no scene loaded since the pass (their hooks may
    // change anything). 0 or 1, or -1 when the renderer must be tested again.
    int seen(const MeshRenderer& renderer, int index) const;

  private:
    friend class VisibilityTracker;
    std::uint64_t id_ = 0;
    std::uint64_t destructions_ = 0;  // the world's count at the pass
    std::vector<ViewVolume> views_;
};

// Decides which renderers the enabled cameras see and tells the objects whose visibility
// changed. An object counts as seen while any of its renderers is; it hears "became
// visible" / "became invisible" once per change. Renderers are tested in the bent world
// (the "_Offset" global) against each camera's frustum and culling mask, exactly as the
// renderer culls them.
class VisibilityTracker {
  public:
    // Screen width over height: the cameras' aspect.
    void update(float screenAspect);
    const VisibilityPass& lastPass() const { return pass_; }

    static bool seenBy(const Camera& camera, const MeshRenderer& renderer, float screenAspect);
    static bool seenByAny(const std::vector<Camera*>& cameras, const MeshRenderer& renderer,
                          float screenAspect);

  private:
    struct Notice {
        std::uint64_t order;  // the lead's registration order
        ObjectRef object;
        bool appeared;
    };
    bool passesOver(RendererGroup& group) const;

    VisibilityPass pass_;
    std::vector<Notice> notices_;
    std::vector<bool> holds_;  // per view: it clearly holds the group being tested
    std::vector<ObjectRef> appeared_;
    std::vector<ObjectRef> vanished_;
};

}  // namespace dl
