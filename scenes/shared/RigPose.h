#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace dl {

// Paths of the posable parts of a figure, below the object that carries its animator. The
// lean pivot stands at the feet and is posed by the reaction layer only; everything below it
// by the base layer.
namespace rig {
inline constexpr const char* kLean = "Lean";
inline constexpr const char* kBody = "Lean/Body";  // pivot at the hips
inline constexpr const char* kHead = "Lean/Body/Head";
inline constexpr const char* kArmL = "Lean/Body/Arm.L";  // pivots at the shoulders
inline constexpr const char* kArmR = "Lean/Body/Arm.R";
inline constexpr const char* kLegL = "Lean/Body/Leg.L";  // pivots at the hips
inline constexpr const char* kLegR = "Lean/Body/Leg.R";
inline constexpr const char* kShinL = "Lean/Body/Leg.L/Shin.L";  // pivots at the knees
inline constexpr const char* kShinR = "Lean/Body/Leg.R/Shin.R";
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kThighLength = 0.45f;  // hip to knee
}  // namespace rig

// A whole-figure pose of the base layer. Angles in degrees about the part's x axis: negative
// swings a limb forward (the running direction), positive back; bodyPitch > 0 leans forward.
// A knee bends the shin back from the thigh (positive). The hips can move forward too, so a
// pose can turn the figure about a point other than its hips (a roll turns about its middle).
struct LimbPose {
    float hipHeight = rig::kHipHeight;
    float hipForward = 0.f;
    float bodyPitch = 0.f;
    float headPitch = 0.f;
    float armL = 0.f, armR = 0.f;
    float armSpread = 8.f;  // arms away from the sides
    float legL = 0.f, legR = 0.f;
    float kneeL = 0.f, kneeR = 0.f;
};

struct PoseKey {
    float time;
    LimbPose pose;
};

// A base-layer clip through the given poses; every clip drives the same channels, so any
// two cross-fade cleanly.
std::shared_ptr<const AnimationClip> poseClip(std::string name, float length, bool looping,
                                              const std::vector<PoseKey>& keys);

// A lean of the whole figure about its feet, for the reaction layer.
struct LeanPose {
    float roll = 0.f;   // > 0 leans to the left
    float yaw = 0.f;    // > 0 turns to the right
    float shift = 0.f;  // sideways jolt in units
};

struct LeanKey {
    float time;
    LeanPose pose;
};

std::shared_ptr<const AnimationClip> leanClip(std::string name, float length,
                                              const std::vector<LeanKey>& keys);

}  // namespace dl
