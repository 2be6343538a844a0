/*
 * Carries a ray into the collider's own frame, runs the closed-form test for its kind and turns
 * the normal back into the world. Each test returns the distance of entry, or kNoHit for a miss,
 * and counts a start inside the volume as a hit at distance 0. The capsule test joins a cut
 * cylinder with two calls of the sphere test.
 */
#include "engine/physics/internal/RayIntersect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dl {

namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();

// Entry distance into a box of half extents h around the origin, and the face's normal.
float box(const btVector3& p, const btVector3& d, const Vec3& h, btVector3& normal) {
    // Each axis limits the ray to the stretch between two faces, and the box is hit where all
    // stretches overlap. From x = -3 along +x with half extent 1, the stretch is 2 to 4.
    float enter = -kNoHit, leave = kNoHit;
    int axis = -1;
    const float half[3] = {h.x, h.y, h.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero. It misses when it starts
        // outside them; otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(p[i]) > half[i]) return kNoHit;
            continue;
        }
        float a = (-half[i] - p[i]) / d[i], b = (half[i] - p[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, axis = i;
        leave = std::min(leave, b);
    }
    if (axis < 0 || enter > leave || leave < 0.f) return kNoHit;
    normal = btVector3(0.f, 0.f, 0.f);
    normal[axis] = d[axis] > 0.f ? -1.f : 1.f;
    return enter > 0.f ? enter : 0.f;
}

float sphere(const btVector3& p, const btVector3& d, const btVector3& centre, float r,
             btVector3& normal) {
    btVector3 m = p - centre;
    float b = m.dot(d);
    float c = m.length2() - r * r;
    // Because d has unit length, the quadratic's leading factor is 1. With the start 5 before the
    // centre and r = 1, b = -5, c = 24 and disc = 1, so t = 4.
    float disc = b * b - c;
    if (disc < 0.f) return kNoHit;
    float t = -b - std::sqrt(disc);
    if (!(t > 0.f)) t = 0.f;
    if (-b + std::sqrt(disc) < 0.f) return kNoHit;
    normal = (m + d * t).normalized();
    return t;
}

float capsule(const btVector3& p, const btVector3& d, float r, float h, btVector3& normal) {
    float best = kNoHit;
    // The side: an infinite cylinder about y, cut to the segment between the caps.
    float a = d.x() * d.x() + d.z() * d.z();
    if (a > 1e-12f) {
        float b = p.x() * d.x() + p.z() * d.z();
        float c = p.x() * p.x() + p.z() * p.z() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0.f) {
            float t = std::max((-b - std::sqrt(disc)) / a, 0.f);
            float y = p.y() + d.y() * t;
            // The far root must not be negative, or the cylinder lies wholly behind the start. A
            // height beyond the segment is left to the caps.
            if (y >= -h && y <= h && (-b + std::sqrt(disc)) / a >= 0.f) {
                best = t;
                normal = btVector3(p.x() + d.x() * t, 0.f, p.z() + d.z() * t).normalized();
            }
        }
    }
    for (float cap : {-h, h}) {
        btVector3 n;
        float t = sphere(p, d, btVector3(0.f, cap, 0.f), r, n);
        if (t < best) best = t, normal = n;
    }
    return best;
}

}  // namespace

bool intersectRay(const ColliderEntry& e, const btTransform& pose, const btVector3& origin,
                  const btVector3& direction, float maxDistance, float& distance,
                  btVector3& normal) {
    // In the volume's own frame; its rotation keeps lengths, so distances carry over.
    btVector3 p = pose.invXform(origin);
    btVector3 d = pose.getBasis().transpose() * direction;
    const ShapeMeasures& m = e.measures;
    btVector3 n(0.f, 1.f, 0.f);
    float t = kNoHit;
    switch (e.kind) {
        case Collider::Kind::Box:
            t = box(p, d, m.halfExtents, n);
            break;
        case Collider::Kind::Sphere:
            t = sphere(p, d, btVector3(0.f, 0.f, 0.f), m.radius, n);
            break;
        case Collider::Kind::Capsule:
        case Collider::Kind::Controller:
            t = capsule(p, d, m.radius, m.halfSegment, n);
            break;
    }
    // With a finite limit, both kNoHit and a NaN fail this test, and the caller's distance and
    // normal stay untouched.
    if (!(t <= maxDistance)) return false;
    distance = t;
    normal = pose.getBasis() * n;
    return true;
}

}  // namespace dl
