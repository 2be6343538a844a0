#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/WorldBend.h"

namespace dl {

class Transform;

class Camera;
class MeshRenderer;

// What one camera sees this frame: its frustum and the world bend as seen from it. The
// visibility notices and the renderer's culling both ask this, so they always agree.
class ViewVolume {
  public:
    // Reads the bend from the "_Offset" global.
    ViewVolume(const Camera& camera, float screenAspect);
    ViewVolume(const Camera& camera, float screenAspect, const Vec4& bendOffset);
    // What the camera counts as seen: the view from its sight transform (Camera::sightFrom),
    // which differs from the drawn one only while the picture has moves of its own.
    static ViewVolume sightOf(const Camera& camera, float screenAspect);

    // An enabled renderer with a mesh on a layer the camera draws, whose (bent) bounds touch
    // the frustum. Materials with bend off are tested where they stand.
    bool sees(const MeshRenderer& renderer) const;

    // Whatever lies in the box, bent with the world or not, is out of view by a clear margin:
    // rounding in a renderer's own test cannot bring it back in.
    bool clearlyMisses(const Bounds& box) const;
    // Whatever lies in the box, bent with the world or not, is inside the view by a clear
    // margin: a renderer there is seen exactly when it is drawable (see seesInside).
    bool clearlyHolds(const Bounds& box) const;
    // What sees() answers for a renderer that lies in a box this view clearly holds.
    bool seesInside(const MeshRenderer& renderer) const { return drawable(renderer); }
    // The same camera with the same frustum and bend: it sees exactly what this one sees.
    bool sameAs(const ViewVolume& other) const;

    const Camera& camera() const { return *camera_; }
    const Frustum& frustum() const { return frustum_; }
    const WorldBend& bend() const { return bend_; }

  private:
    ViewVolume(const Camera& camera, const Transform& eye, float screenAspect,
               const Vec4& bendOffset);
    // Enabled, with a mesh, on a layer the camera draws.
    bool drawable(const MeshRenderer& renderer) const;

    const Camera* camera_;
    Frustum frustum_;
    WorldBend bend_;
};

}  // namespace dl
