#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace dl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline float clamp01(float t) {
    return t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
}

// Linear interpolation with t clamped to [0, 1].
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}

// Moves towards the target by at most maxStep, never past it.
float moveTowards(float current, float target, float maxStep);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxStep);
Vec4 moveTowards(const Vec4& current, const Vec4& target, float maxStep);

// Vector equality as the game expects it: squared distance below 1e-10.
inline bool nearlyEqual(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Rounds to the nearest integer, ties to even (2.5 → 2, 3.5 → 4), as counters are shown.
int roundToInt(float v);
// A number in plain decimal, left-padded with '0' to at least minWidth characters.
std::string padded(long long value, int minWidth);

// Euler angles in degrees: x is pitch, y is yaw, z is roll, applied roll, then pitch, then yaw
// (so a yaw turns the already pitched object about the world up axis).
Quat fromEulerDegrees(const Vec3& degrees);
Vec3 toEulerDegrees(const Quat& q);

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

}  // namespace dl
