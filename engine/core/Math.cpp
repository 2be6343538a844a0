/*
 * Steps values towards a target, rounds and pads numbers for display, and converts between Euler
 * angles in degrees and quaternions. The functions keep no state. The two Euler conversions depend
 * on the same rotation order, so a change to one needs the matching change in the other.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace dl {
namespace {

template <class V>
V moveTowardsVec(const V& current, const V& target, float maxStep) {
    V delta = target - current;
    float dist = glm::length(delta);
    // The zero test guards the division below when maxStep is negative and both points coincide.
    if (dist <= maxStep || dist == 0.f) return target;
    return current + delta / dist * maxStep;
}

}  // namespace

float moveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 moveTowards(const Vec3& c, const Vec3& t, float s) {
    return moveTowardsVec(c, t, s);
}
Vec4 moveTowards(const Vec4& c, const Vec4& t, float s) {
    return moveTowardsVec(c, t, s);
}

int roundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

std::string padded(long long value, int minWidth) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string sign = value < 0 ? "-" : "";
    // The sign counts towards the width: -7 at width 3 gives one zero, "-07".
    int pad = minWidth - static_cast<int>(digits.size() + sign.size());
    return sign + std::string(pad > 0 ? pad : 0, '0') + digits;
}

Quat fromEulerDegrees(const Vec3& d) {
    Vec3 r = glm::radians(d);
    Quat yaw = glm::angleAxis(r.y, kUp);
    Quat pitch = glm::angleAxis(r.x, kRight);
    Quat roll = glm::angleAxis(r.z, kForward);
    return yaw * pitch * roll;
}

Vec3 toEulerDegrees(const Quat& q) {
    // Inverse of yaw * pitch * roll (Y-X-Z order); angles in [0, 360).
    Mat4 m = glm::mat4_cast(q);
    float sinPitch = -m[2][1];
    // Rounding can push the sine slightly past 1 or -1, where asin returns NaN.
    sinPitch = sinPitch > 1.f ? 1.f : (sinPitch < -1.f ? -1.f : sinPitch);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::fabs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // With pitch near 90 or -90 degrees, yaw and roll turn about the same axis and cannot be
        // told apart, so yaw takes the whole turn and roll is 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.f;
    }
    auto wrap = [](float deg) {
        // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
        deg = std::fmod(deg, 360.f);
        return deg < 0.f ? deg + 360.f : deg;
    };
    return {wrap(glm::degrees(pitch)), wrap(glm::degrees(yaw)), wrap(glm::degrees(roll))};
}

}  // namespace dl
