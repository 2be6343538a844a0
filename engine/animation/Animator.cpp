/*
 * Plays an AnimatorController on the transforms at and below the component's object and keeps the
 * list of enabled animators. Each advance() steps the controller's instance, then writes its pose;
 * the first one after setController() also resolves binding paths to transforms. Parameter setters
 * and queries go straight to the instance, and without a controller they do nothing or return
 * false, 0 or no value.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dl {
namespace {

// Holds raw pointers, so an animator must leave the list before its memory goes.
std::vector<Animator*>& registry() {
    static std::vector<Animator*> animators;
    return animators;
}

// Index of a transform channel in a Target's binding array.
int slotOf(TransformChannel channel) {
    // Relies on the enum's order with Free at 0: PositionX gives 0, EulerX 3 and ScaleZ 8. Free
    // would give -1, so callers must filter it out first.
    return static_cast<int>(channel) - 1;
}

// Overwrites the animated components of `base`; false when none of the three is animated.
bool overlay(const Pose& pose, const int* bindings, Vec3& base) {
    bool any = false;
    for (int axis = 0; axis < 3; ++axis) {
        int b = bindings[axis];
        // A skipped axis keeps the value the caller put in `base`.
        if (b < 0 || !pose.has(b)) continue;
        base[axis] = pose.value(b);
        any = true;
    }
    return any;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

Animator::~Animator() {
    // Erasing a pointer that onDisable() has already removed does nothing.
    std::erase(registry(), this);
}

const std::vector<Animator*>& Animator::enabledAnimators() {
    return registry();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    instance_.reset();
    if (controller_) instance_.emplace(controller_);
    // Targets hold indices into the old controller's bindings, so they must go with it; the next
    // advance() builds new ones.
    targets_.clear();
    bound_ = false;
}

void Animator::onEnable() {
    // The first enable skips the reset, so parameters and triggers set before it are kept. Each
    // later enable resets the instance.
    if (everEnabled_ && instance_) instance_->reset();
    everEnabled_ = true;
    registry().push_back(this);
}

void Animator::onDisable() {
    std::erase(registry(), this);
}

void Animator::setTrigger(std::string_view name) {
    if (instance_) instance_->setTrigger(name);
}

void Animator::resetTrigger(std::string_view name) {
    if (instance_) instance_->resetTrigger(name);
}

void Animator::setBool(std::string_view name, bool value) {
    if (instance_) instance_->setBool(name, value);
}

void Animator::setFloat(std::string_view name, float value) {
    if (instance_) instance_->setFloat(name, value);
}

void Animator::setInt(std::string_view name, int value) {
    if (instance_) instance_->setInt(name, value);
}

bool Animator::getBool(std::string_view name) const {
    return instance_ && instance_->getBool(name);
}

float Animator::getFloat(std::string_view name) const {
    return instance_ ? instance_->getFloat(name) : 0.0f;
}

int Animator::getInt(std::string_view name) const {
    return instance_ ? instance_->getInt(name) : 0;
}

std::int32_t Animator::currentStateHash(int layer) const {
    return instance_ ? instance_->currentStateHash(layer) : 0;
}

std::int32_t Animator::nextStateHash(int layer) const {
    return instance_ ? instance_->nextStateHash(layer) : 0;
}

float Animator::normalizedTime(int layer) const {
    return instance_ ? instance_->normalizedTime(layer) : 0.0f;
}

bool Animator::isInTransition(int layer) const {
    return instance_ && instance_->isInTransition(layer);
}

void Animator::setLayerWeight(int layer, float weight) {
    if (instance_) instance_->setLayerWeight(layer, weight);
}

void Animator::setSpeed(float speed) {
    if (instance_) instance_->setSpeed(speed);
}

std::optional<float> Animator::output(std::string_view path, std::string_view property) const {
    return instance_ ? instance_->output(path, property) : std::nullopt;
}

void Animator::advance(float dt) {
    if (!instance_) return;
    // Binding waits until the first advance, so children added after setController() but before
    // that are still found.
    if (!bound_) bindTargets();
    instance_->update(dt);
    applyPose();
}

Animator::Target* Animator::targetFor(std::string_view path) {
    Transform* found = path.empty() ? &transform() : transform().find(path);
    if (!found) {
        Log::line("Animator on " + object().name() + ": no child " + std::string(path));
        return nullptr;
    }
    // Bindings for one object share a target, so its x, y and z are written together and its rest
    // angles are read only once.
    for (Target& t : targets_) {
        if (t.transform.get() == found) return &t;
    }
    Target target{found, {}, found->localEulerAngles()};
    // -1 marks a slot without a curve, because 0 is a valid binding index.
    target.bindings.fill(-1);
    targets_.push_back(target);
    // The pointer is good only until the next call, since adding a target may move the array.
    return &targets_.back();
}

void Animator::bindTargets() {
    // Set before the lookups, so a missing child is logged during this pass and not again every
    // frame.
    bound_ = true;
    const std::vector<AnimationBinding>& bindings = controller_->bindings();
    for (int b = 0; b < static_cast<int>(bindings.size()); ++b) {
        if (bindings[b].channel == TransformChannel::Free) continue;
        Target* target = targetFor(bindings[b].path);
        if (!target) continue;
        int slot = slotOf(bindings[b].channel);
        target->bindings[slot] = b;
        // Blends against the object's own pose, not against zero.
        Transform& t = *target->transform;
        // Slots 0 to 2 are position, 3 to 5 angles and 6 to 8 scale; the remainder by 3 is the
        // axis. Slot 7 thus reads the y of the scale.
        Vec3 own = slot < 3 ? t.localPosition() : slot < 6 ? target->restEuler : t.localScale();
        instance_->setRestValue(b, own[slot % 3]);
    }
}

void Animator::applyPose() const {
    for (const Target& target : targets_) applyTarget(target);
}

void Animator::applyTarget(const Target& target) const {
    Transform* t = target.transform.get();
    if (!t) return;  // the child was destroyed
    const Pose& pose = instance_->pose();
    // Starting from the current position leaves unanimated axes to other code: a curve on x alone
    // keeps whatever y and z the game has set.
    Vec3 position = t->localPosition();
    if (overlay(pose, &target.bindings[0], position)) t->setLocalPosition(position);
    // Rotation is rebuilt from the rest angles: reading angles back from the rotation would
    // not give the same three numbers and unanimated axes would drift.
    Vec3 euler = target.restEuler;
    // Once any angle is animated, the other two are put back to their rest values on each advance.
    if (overlay(pose, &target.bindings[3], euler)) t->setLocalEulerAngles(euler);
    Vec3 scale = t->localScale();
    // Without a scale value in the pose the setter is not called, so a scale set elsewhere stays.
    if (overlay(pose, &target.bindings[6], scale)) t->setLocalScale(scale);
}

}  // namespace dl
