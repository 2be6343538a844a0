/*
 * Turns lists of key poses into animation clips. The two builders go field by field: a pointer to
 * a pose member picks one number out of the keys, and the resulting curve is bound to a rig path
 * and a property name. Base poses drive the body and its limbs, leans drive only the pivot above
 * them, so clips from the two builders share no channel and can play at once on separate layers.
 */
#include "scenes/shared/RigPose.h"

namespace dl {
namespace {

// Reads one field of the poses across the keys, in the order given; nothing is sorted here. An
// empty key list gives an empty curve.
template <class Key, class Pose>
std::vector<Keyframe> channel(const std::vector<Key>& keys, float Pose::*field) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const Key& k : keys) out.push_back({k.time, k.pose.*field});
    return out;
}

// Same times as channel, values negated: an armSpread of 8 becomes -8 for the left arm and stays 8
// for the right.
template <class Key, class Pose>
std::vector<Keyframe> mirrored(const std::vector<Key>& keys, float Pose::*field) {
    std::vector<Keyframe> out = channel(keys, field);
    for (Keyframe& k : out) k.value = -k.value;
    return out;
}

}  // namespace

std::shared_ptr<const AnimationClip> poseClip(std::string name, float length, bool looping,
                                              const std::vector<PoseKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, looping);
    clip->addCurve(rig::kBody, "localPosition.y", channel(keys, &LimbPose::hipHeight));
    clip->addCurve(rig::kBody, "localPosition.z", channel(keys, &LimbPose::hipForward));
    clip->addCurve(rig::kBody, "localEuler.x", channel(keys, &LimbPose::bodyPitch));
    clip->addCurve(rig::kHead, "localEuler.x", channel(keys, &LimbPose::headPitch));
    clip->addCurve(rig::kArmL, "localEuler.x", channel(keys, &LimbPose::armL));
    clip->addCurve(rig::kArmR, "localEuler.x", channel(keys, &LimbPose::armR));
    // About z a positive angle swings a hanging arm towards +x: the left arm spreads with
    // negative angles, the right with positive.
    clip->addCurve(rig::kArmL, "localEuler.z", mirrored(keys, &LimbPose::armSpread));
    clip->addCurve(rig::kArmR, "localEuler.z", channel(keys, &LimbPose::armSpread));
    // The shins hang below the legs in the rig, so a knee angle adds to the thigh's swing.
    clip->addCurve(rig::kLegL, "localEuler.x", channel(keys, &LimbPose::legL));
    clip->addCurve(rig::kLegR, "localEuler.x", channel(keys, &LimbPose::legR));
    clip->addCurve(rig::kShinL, "localEuler.x", channel(keys, &LimbPose::kneeL));
    clip->addCurve(rig::kShinR, "localEuler.x", channel(keys, &LimbPose::kneeR));
    return clip;
}

std::shared_ptr<const AnimationClip> leanClip(std::string name, float length,
                                              const std::vector<LeanKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, false);
    clip->addCurve(rig::kLean, "localEuler.z", channel(keys, &LeanPose::roll));
    // A positive angle about y turns the figure's front towards +x.
    clip->addCurve(rig::kLean, "localEuler.y", channel(keys, &LeanPose::yaw));
    clip->addCurve(rig::kLean, "localPosition.x", channel(keys, &LeanPose::shift));
    return clip;
}

}  // namespace dl
