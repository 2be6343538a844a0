#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"

namespace dl {

class Camera;
class MeshRenderer;

// Decides which renderers the enabled cameras see and tells the objects whose visibility
// changed. An object counts as seen while any of its renderers is; it hears "became
// visible" / "became invisible" once per change. Renderers are tested in the bent world
// (the "_Offset" global) against each camera's frustum and culling mask, exactly as the
// renderer culls them.
class VisibilityTracker {
  public:
    // Screen width over height: the cameras' aspect.
    void update(float screenAspect);

    static bool seenBy(const Camera& camera, const MeshRenderer& renderer, float screenAspect);
    static bool seenByAny(const std::vector<Camera*>& cameras, const MeshRenderer& renderer,
                          float screenAspect);

  private:
    struct Lead {
        MeshRenderer* first;
        bool anyVisible;
    };
    std::unordered_map<const SceneObject*, std::size_t> leadIndex_;
    std::vector<Lead> leads_;
    std::vector<ObjectRef> appeared_;
    std::vector<ObjectRef> vanished_;
};

}  // namespace dl
