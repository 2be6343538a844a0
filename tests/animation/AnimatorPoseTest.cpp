/*
 * Tests how an AnimatorInstance computes its pose, with no engine or scene objects. Each test
 * builds a controller from small clips, steps an instance by hand with update, and reads values
 * back by path and property. Parameters, rest values and layer weights are set on the instance
 * before the update that should use them. A binding has an output only while a current state
 * animates it, so an absent value is a result of its own and differs from zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorInstance.h"

namespace dl {
namespace {

// One eighth has an exact binary form, so repeated steps add up without rounding error, and four
// of them make exactly the half second of the cross-fade.
constexpr float kStep = 0.125f;

std::shared_ptr<AnimationClip> constantClip(const char* path, const char* property, float value) {
    auto clip = std::make_shared<AnimationClip>("constant", 1.0f, true);
    // One key is enough for a constant, since a curve is flat outside its keys.
    clip->addCurve(path, property, {{0.0f, value}});
    return clip;
}

TEST(AnimatorPose, SamplesTheCurrentClipWrappedOrHeld) {
    for (bool looping : {true, false}) {
        auto wave = std::make_shared<AnimationClip>("wave", 1.0f, looping);
        wave->addCurve("Arm.L", "localPosition.y", {{0.0f, 0.0f}, {1.0f, 2.0f}});
        auto c = std::make_shared<AnimatorController>();
        c->addState(0, "Wave", wave);
        AnimatorInstance animator(c);
        // Ten steps reach 1.25 seconds. The loop wraps to 0.25, where y is 0.5, and the one-shot
        // holds its end value of 2.
        for (int i = 0; i < 10; ++i) animator.update(kStep);  // 1.25 s
        EXPECT_FLOAT_EQ(animator.output("Arm.L", "localPosition.y").value(), looping ? 0.5f : 2.0f);
    }
}

TEST(AnimatorPose, BindingsKnowTheirTransformChannel) {
    struct Case {
        const char* property;
        TransformChannel channel;
        float rest;
    };
    // Names are matched by exact case, so "localposition.x" is a free channel and not a position.
    // Scale rests at 1 where the others rest at 0, because a scale of 0 would collapse the object.
    const Case cases[] = {
        {"localPosition.x", TransformChannel::PositionX, 0.0f},
        {"localEuler.z", TransformChannel::EulerZ, 0.0f},
        {"localScale.y", TransformChannel::ScaleY, 1.0f},
        {"ui.alpha", TransformChannel::Free, 0.0f},
        {"localposition.x", TransformChannel::Free, 0.0f},
    };
    for (const Case& k : cases) {
        AnimationBinding binding = makeBinding("Body", k.property);
        EXPECT_EQ(binding.channel, k.channel) << k.property;
        EXPECT_EQ(binding.restValue, k.rest) << k.property;
    }
}

// A fades into B over half a second. Both animate ui.x; only A animates ui.alpha and only B
// animates the scale, so those blend against their rest values.
TEST(AnimatorPose, CrossFadeBlendsLinearlyOverTheDuration) {
    auto a = std::make_shared<AnimationClip>("a", 1.0f, true);
    a->addCurve("Box", "ui.x", {{0.0f, 0.0f}});
    a->addCurve("Box", "ui.alpha", {{0.0f, 0.2f}});
    auto b = std::make_shared<AnimationClip>("b", 1.0f, true);
    b->addCurve("Box", "ui.x", {{0.0f, 10.0f}});
    b->addCurve("Box", "localScale.x", {{0.0f, 3.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Swap");
    int sa = c->addState(0, "A", a);
    int sb = c->addState(0, "B", b);
    c->addTransition(0, sa, sb).when("Swap").duration(0.5f);
    AnimatorInstance animator(c);
    // B does not animate alpha, so the fade runs towards this rest value. Halfway it gives 0.2 +
    // 0.5 * (1 - 0.2) = 0.6. The scale keeps its default rest of 1 and goes from there towards 3.
    animator.setRestValue(c->bindingIndex("Box", "ui.alpha"), 1.0f);

    struct Case {
        int updates;  // since the update that started the fade
        float x, alpha, scale;
    };
    const Case cases[] = {{0, 0.0f, 0.2f, 1.0f}, {2, 5.0f, 0.6f, 2.0f}, {3, 7.5f, 0.8f, 2.5f}};
    animator.setTrigger("Swap");
    // This update starts the fade at weight 0, so A's values still hold in full. Each later one
    // adds 0.125 / 0.5, a quarter of the weight.
    animator.update(kStep);
    int done = 0;
    for (const Case& k : cases) {
        // The count carries over between rows: the last row adds one update to the two already
        // made.
        for (; done < k.updates; ++done) animator.update(kStep);
        EXPECT_FLOAT_EQ(animator.output("Box", "ui.x").value(), k.x) << k.updates;
        EXPECT_FLOAT_EQ(animator.output("Box", "ui.alpha").value(), k.alpha) << k.updates;
        EXPECT_FLOAT_EQ(animator.output("Box", "localScale.x").value(), k.scale) << k.updates;
    }
    // Half a second in, B is current alone and A's alpha is no longer animated at all.
    animator.update(kStep);
    EXPECT_FALSE(animator.isInTransition(0));
    EXPECT_FLOAT_EQ(animator.output("Box", "ui.x").value(), 10.0f);
    EXPECT_FALSE(animator.output("Box", "ui.alpha").has_value());
}

TEST(AnimatorPose, HigherLayerOverridesWhatItAnimatesByWeight) {
    auto base = std::make_shared<AnimationClip>("run", 1.0f, true);
    base->addCurve("Arm.L", "localEuler.z", {{0.0f, 10.0f}});
    base->addCurve("", "localPosition.y", {{0.0f, 1.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->addState(0, "Run", base);
    int upper = c->addLayer("Upper Body", 0.5f);
    c->addState(upper, "Throw", constantClip("Arm.L", "localEuler.z", 90.0f));

    struct Case {
        float weight;
        float arm;
    };
    // The arm is 10 + weight * (90 - 10), so 0.5 gives 50. A weight of 2 is clamped to 1 and does
    // not overshoot to 170.
    const Case cases[] = {{0.0f, 10.0f}, {0.5f, 50.0f}, {1.0f, 90.0f}, {2.0f, 90.0f}};
    for (const Case& k : cases) {
        // A new instance for each weight keeps time and state from carrying over, and the weight
        // set here takes the place of the layer's own 0.5.
        AnimatorInstance animator(c);
        animator.setLayerWeight(upper, k.weight);
        animator.update(kStep);
        EXPECT_FLOAT_EQ(animator.output("Arm.L", "localEuler.z").value(), k.arm) << k.weight;
        // The upper layer has no curve for this binding, so the base layer's value stands whatever
        // the weight.
        EXPECT_FLOAT_EQ(animator.output("", "localPosition.y").value(), 1.0f) << k.weight;
    }
}

TEST(AnimatorPose, OnlyAnimatedBindingsAreInThePose) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("coinPunch");
    int idle = c->addState(0, "Idle");
    int punch = c->addState(0, "Punch", constantClip("CoinIcon", "ui.scale", 1.3f));
    c->addTransition(0, idle, punch).when("coinPunch");
    AnimatorInstance animator(c);
    animator.update(kStep);
    // The idle state has no clip, so nothing is animated, although the controller already knows
    // the CoinIcon binding from the other state.
    EXPECT_TRUE(animator.pose().animated().empty());
    EXPECT_FALSE(animator.output("CoinIcon", "ui.scale").has_value());
    // A path that no clip mentions gives an empty result, just as a known but idle binding does.
    EXPECT_FALSE(animator.output("Nowhere", "ui.scale").has_value());

    animator.setTrigger("coinPunch");
    // The transition has no duration, so the same update that takes the trigger already samples
    // the punch clip in full.
    animator.update(kStep);
    ASSERT_EQ(animator.pose().animated().size(), 1u);
    // The pose lists indices into the controller's bindings, and the same index reads the value
    // from the pose.
    int binding = animator.pose().animated()[0];
    EXPECT_EQ(c->bindings()[binding].path, "CoinIcon");
    EXPECT_FLOAT_EQ(animator.pose().value(binding), 1.3f);
}

}  // namespace
}  // namespace dl
