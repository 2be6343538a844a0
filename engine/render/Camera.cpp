/*
 * Turns a camera's settings and its object's transform into view and projection matrices, and uses
 * their product to carry points between world and screen. Enabling and disabling maintain one
 * shared list of cameras in enabling order, from which the main camera and the depth order are
 * taken. Screen conversions use the camera's own transform, not the one visibility is judged from.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace dl {
namespace {

std::vector<Camera*>& enabledList() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// Takes the camera off the shared list so no dangling pointer stays there; harmless if it was
// already disabled.
Camera::~Camera() {
    onDisable();
}

bool Camera::seesLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    return (cullingMask >> layer) & 1u;
}

float Camera::aspect(float screenAspect) const {
    float h = viewportRect.w;
    // A half-height viewport on a screen of aspect 0.5 gives 0.5 * 1 / 0.5 = 1; an empty height
    // falls back to the screen's aspect.
    return h > 0.f ? screenAspect * viewportRect.z / h : screenAspect;
}

Mat4 Camera::viewFrom(const Transform& t) {
    // Rows: right, up and backward, so the picture has +x to the right while GL looks down
    // -z. Scale on the camera's object is ignored.
    const Vec3 eye = t.position();
    const Vec3 r = glm::normalize(t.right()), u = glm::normalize(t.up());
    const Vec3 b = -glm::normalize(t.forward());
    Mat4 v(1.f);
    for (int c = 0; c < 3; ++c) {
        v[c][0] = r[c];
        v[c][1] = u[c];
        v[c][2] = b[c];
    }
    // Minus the eye's position along each axis, so the eye itself lands on the origin.
    v[3] = Vec4(-glm::dot(r, eye), -glm::dot(u, eye), -glm::dot(b, eye), 1.f);
    return v;
}

const Transform& Camera::sightTransform() const {
    const SceneObject* eye = sightFrom.get();
    return eye && !eye->isDestroying() ? eye->transform() : transform();
}

Mat4 Camera::projection(float screenAspect) const {
    const float a = aspect(screenAspect);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * a;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, const Vec2& screen) const {
    Vec4 clip = viewProjection(screen.x / std::max(1.f, screen.y)) * Vec4(world, 1.f);
    float ahead = glm::dot(world - transform().position(), glm::normalize(transform().forward()));
    // Under perspective w is zero for a point level with the eye, which has no place on screen, so
    // the division is skipped.
    if (clip.w == 0.f) return {0.f, 0.f, ahead};
    Vec2 ndc = Vec2(clip) / clip.w;
    Vec2 inRect = (ndc * 0.5f + 0.5f) * Vec2(viewportRect.z, viewportRect.w) +
                  Vec2(viewportRect.x, viewportRect.y);
    return {inRect * screen, ahead};
}

Vec3 Camera::screenToWorldPoint(const Vec3& s, const Vec2& screen) const {
    Vec2 inRect = (Vec2(s) / screen - Vec2(viewportRect.x, viewportRect.y)) /
                  Vec2(std::max(1e-6f, viewportRect.z), std::max(1e-6f, viewportRect.w));
    Vec2 ndc = inRect * 2.f - 1.f;
    Mat4 inverse = glm::inverse(viewProjection(screen.x / std::max(1.f, screen.y)));
    Vec4 nearPoint = inverse * Vec4(ndc, -1.f, 1.f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.f, 1.f);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    // Walk along the pick ray until the requested distance ahead of the camera.
    Vec3 forward = glm::normalize(transform().forward());
    Vec3 eye = transform().position();
    float da = glm::dot(a - eye, forward), db = glm::dot(b - eye, forward);
    // Depth changes linearly from a to b, so with da = 1, db = 101 and s.z = 26, t is 0.25. It is
    // not clamped, so distances outside the clip range extend the line.
    float t = db != da ? (s.z - da) / (db - da) : 0.f;
    return a + (b - a) * t;
}

Camera* Camera::main() {
    for (Camera* c : enabledList())
        if (c->object().tag() == kMainCameraTag) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::enabledCameras() {
    return enabledList();
}

std::vector<Camera*> Camera::byDepth() {
    std::vector<Camera*> sorted = enabledList();
    // Sorts a copy, so the shared list keeps its enabling order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

void Camera::onEnable() {
    auto& e = enabledList();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void Camera::onDisable() {
    auto& e = enabledList();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

}  // namespace dl
