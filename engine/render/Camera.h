#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace dl {

enum class ClearMode { Colour, DepthOnly, Nothing };

// Linear distance fog of a camera's view (world units from the eye).
struct Fog {
    bool enabled = false;
    Vec4 colour{0.6f, 0.75f, 0.9f, 1.f};
    float start = 40.f;
    float end = 140.f;
};

// A view of the world from its object's transform, looking along the transform's forward
// (+z) with +x to the right of the picture. Cameras draw in order of depth (lowest first)
// over the part of the screen given by the viewport rectangle (0..1, origin bottom left).
class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    ~Camera() override;

    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view height, world units
    ClearMode clearMode = ClearMode::Colour;
    Vec4 clearColour{0.19f, 0.3f, 0.47f, 1.f};
    float depth = 0.f;
    Vec4 viewportRect{0.f, 0.f, 1.f, 1.f};
    std::uint32_t cullingMask = 0xffffffffu;  // bit n: layer n is drawn
    Fog fog;
    // Where what this camera sees is judged from, when set: an object placed as the camera
    // would be without the picture's own moves (a shake, a step back, a look down), so that
    // the visibility notices that play depends on do not move with them. The picture is
    // always drawn from the camera's own transform.
    ObjectRef sightFrom;

    bool seesLayer(int layer) const;
    // Width over height of the camera's part of a screen of the given aspect.
    float aspect(float screenAspect) const;

    Mat4 view() const { return viewFrom(transform()); }
    // The view of this camera placed at `eye` (scale ignored).
    static Mat4 viewFrom(const Transform& eye);
    // The transform visibility is judged from: sightFrom's while it exists, else the own.
    const Transform& sightTransform() const;
    Mat4 projection(float screenAspect) const;
    Mat4 viewProjection(float screenAspect) const { return projection(screenAspect) * view(); }

    // World point to screen pixels (origin bottom left) and depth in front of the camera.
    Vec3 worldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
    // Screen pixels and distance ahead to a world point.
    Vec3 screenToWorldPoint(const Vec3& screen, const Vec2& screenSize) const;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& enabledCameras();
    // Enabled cameras sorted by depth (ties keep enabling order).
    static std::vector<Camera*> byDepth();

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace dl
