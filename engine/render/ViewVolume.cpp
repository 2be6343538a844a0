/*
 * Answers whether a camera sees a box or a single renderer, allowing for the world bend.
 * Construction fixes the frustum and bend from one eye transform, so a volume is a snapshot and
 * must be made again once the camera moves or the bend changes. The box tests can settle many
 * renderers at once; sees() decides one.
 */
#include "engine/render/ViewVolume.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"

namespace dl {

ViewVolume::ViewVolume(const Camera& camera, float screenAspect)
    : ViewVolume(camera, screenAspect, ShaderGlobals::getGlobalVector(WorldBend::kGlobalName)) {}

ViewVolume::ViewVolume(const Camera& camera, float screenAspect, const Vec4& bendOffset)
    : ViewVolume(camera, camera.transform(), screenAspect, bendOffset) {}

// The camera is kept by pointer and must outlive the volume; drawable() asks it about layers at
// the time of the call.
ViewVolume::ViewVolume(const Camera& camera, const Transform& eye, float screenAspect,
                       const Vec4& bendOffset)
    : camera_(&camera),
      frustum_(camera.projection(screenAspect) * Camera::viewFrom(eye)),
      bend_(eye.position(), eye.forward(), bendOffset) {}

ViewVolume ViewVolume::sightOf(const Camera& camera, float screenAspect) {
    return ViewVolume(camera, camera.sightTransform(), screenAspect,
                      ShaderGlobals::getGlobalVector(WorldBend::kGlobalName));
}

// Both places are tested because a box may hold bent and unbent renderers alike.
bool ViewVolume::clearlyMisses(const Bounds& box) const {
    return frustum_.clearlyExcludes(box) && frustum_.clearlyExcludes(bend_.apply(box));
}

bool ViewVolume::clearlyHolds(const Bounds& box) const {
    return frustum_.clearlyContains(box) && frustum_.clearlyContains(bend_.apply(box));
}

// The camera counts too, since equal frustums can still differ in the layers drawn.
bool ViewVolume::sameAs(const ViewVolume& other) const {
    return camera_ == other.camera_ && frustum_ == other.frustum_ && bend_ == other.bend_;
}

bool ViewVolume::drawable(const MeshRenderer& r) const {
    return r.isActiveAndEnabled() && r.mesh() && camera_->seesLayer(r.object().layer());
}

bool ViewVolume::sees(const MeshRenderer& r) const {
    if (!drawable(r)) return false;
    const MaterialPtr& m = r.sharedMaterial();
    // A renderer without a material is treated as bent.
    const bool bent = !m || m->bend;
    // A part that only spun since the last frame may be decided from a box that holds it in
    // any spin, when that box is clearly in or out; otherwise its exact bounds decide.
    if (!r.worldBoundsKnown())
        if (const Bounds* spinning = r.spinProofBounds()) {
            const Bounds quick = bent ? bend_.apply(*spinning) : *spinning;
            if (frustum_.clearlyExcludes(quick)) return false;
            if (frustum_.clearlyContains(quick)) return true;
        }
    Bounds box = r.worldBounds();
    if (bent) box = bend_.apply(box);
    return frustum_.intersects(box);
}

}  // namespace dl
