#include "scenes/shared/RunnerClips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "scenes/shared/RigPose.h"

namespace dl {
namespace {

constexpr float kRunCycle = 0.5f;  // one stride of each leg

// A leg swung back folds at the knee; one swung forward stays nearly straight.
float strideKnee(float leg) {
    return 8.f + std::max(0.f, leg) * 1.4f;
}

LimbPose stride(float swing) {
    LimbPose p;
    p.bodyPitch = 10.f;
    p.headPitch = -8.f;
    p.legL = -swing;
    p.legR = swing;
    p.kneeL = strideKnee(p.legL);
    p.kneeR = strideKnee(p.legR);
    p.armL = swing * 0.9f;
    p.armR = -swing * 0.9f;
    return p;
}

LimbPose raised(LimbPose p, float hip) {
    p.hipHeight = hip;
    return p;
}

ClipPtr runClip() {
    const float up = rig::kHipHeight + 0.08f;
    return poseClip("Run", kRunCycle, true,
                    {{0.f, stride(40.f)},
                     {kRunCycle * 0.25f, raised(stride(0.f), up)},
                     {kRunCycle * 0.5f, stride(-40.f)},
                     {kRunCycle * 0.75f, raised(stride(0.f), up)},
                     {kRunCycle, stride(40.f)}});
}

// The pursuer's run: hunched forward, long arms swinging low.
ClipPtr lurchClip() {
    auto hunched = [](float swing) {
        LimbPose p = stride(swing);
        p.bodyPitch = 30.f;
        p.headPitch = -30.f;
        p.armSpread = 18.f;
        return p;
    };
    const float cycle = 0.6f, down = rig::kHipHeight - 0.08f;
    return poseClip("Run", cycle, true,
                    {{0.f, hunched(35.f)},
                     {cycle * 0.25f, raised(hunched(0.f), down)},
                     {cycle * 0.5f, hunched(-35.f)},
                     {cycle * 0.75f, raised(hunched(0.f), down)},
                     {cycle, hunched(35.f)}});
}

LimbPose jumpPose() {
    LimbPose p;
    p.hipHeight = 1.f;
    p.bodyPitch = 5.f;
    p.legL = -75.f;
    p.legR = -20.f;
    p.armL = -150.f;
    p.armR = -165.f;
    p.armSpread = 15.f;
    return p;
}

LimbPose fallPose(float flutter) {
    LimbPose p;
    p.bodyPitch = 2.f;
    p.headPitch = 10.f;
    p.legL = -25.f + flutter;
    p.legR = 5.f - flutter;
    p.armL = -30.f;
    p.armR = -30.f;
    p.armSpread = 65.f + flutter;
    return p;
}

LimbPose crouchPose() {
    LimbPose p;
    p.hipHeight = 0.72f;
    p.bodyPitch = 25.f;
    p.legL = -55.f;
    p.legR = -45.f;
    p.armL = 45.f;
    p.armR = 45.f;
    return p;
}

LimbPose tuck(float pitch, float hip) {
    LimbPose p;
    p.hipHeight = hip;
    p.bodyPitch = pitch;
    p.headPitch = 15.f;
    p.legL = -110.f;
    p.legR = -105.f;
    p.armL = -70.f;
    p.armR = -75.f;
    p.armSpread = 20.f;
    return p;
}

// The ball of a forward roll: thighs against the chest, heels at the seat, chin down and the
// arms round the shins. Its middle, in the body's frame (y up the spine, z forward), is what
// the roll turns about.
constexpr float kBallPitch = 35.f;  // how far the ball leans forward before it turns
constexpr float kBallMiddleY = 0.36f, kBallMiddleZ = 0.16f;
constexpr float kBallHeight = 0.56f;  // its middle above the ground, about its radius

// The ball turned `turn` degrees forward from its start, with its middle kept over the feet'
// spot: the hips orbit that middle instead of the figure spinning about its hips. The second
// half of the turn is written one turn back (`wrapped`), so the clip ends at the running lean
// without unwinding; the step between the halves is invisible, the pose being the same.
LimbPose rollBall(float turn, bool wrapped) {
    LimbPose p;
    const float pitch = kBallPitch + turn;
    p.bodyPitch = wrapped ? pitch - 360.f : pitch;
    const float a = glm::radians(pitch);
    const float middleUp = kBallMiddleY * std::cos(a) - kBallMiddleZ * std::sin(a);
    const float middleAhead = kBallMiddleY * std::sin(a) + kBallMiddleZ * std::cos(a);
    p.hipHeight = kBallHeight - middleUp;
    p.hipForward = -middleAhead;
    p.headPitch = 55.f;
    p.legL = p.legR = -145.f;
    p.kneeL = p.kneeR = 155.f;
    p.armL = p.armR = -14.f;  // down the sides to the ankles
    p.armSpread = 6.f;
    return p;
}

// Down into the ball, once round in eighths, and up again running.
ClipPtr rollClip() {
    constexpr float kDown = 0.08f, kRound = 0.44f, kLength = RunnerClipLengths::kRoll;
    std::vector<PoseKey> keys{{0.f, stride(0.f)}};
    for (int eighth = 0; eighth <= 8; ++eighth) {
        const float t = kDown + kRound * static_cast<float>(eighth) / 8.f;
        const float turn = 45.f * static_cast<float>(eighth);
        if (eighth <= 4) keys.push_back({t, rollBall(turn, false)});
        if (eighth >= 4) keys.push_back({t, rollBall(turn, true)});  // two keys: a clean step
    }
    keys.push_back({kLength, stride(20.f)});
    return poseClip("Roll", kLength, false, keys);
}

LimbPose slidePose() {
    LimbPose p;
    p.hipHeight = 0.5f;
    p.bodyPitch = -55.f;
    p.headPitch = 35.f;
    p.legL = -85.f;
    p.legR = -60.f;
    p.armL = 30.f;
    p.armR = 20.f;
    p.armSpread = 30.f;
    return p;
}

// Thrown back off the obstacle: arms flung up, legs trailing. Lying on the back (pitch -90)
// the legs rest along the ground, one knee raised, rather than stick up in the air.
LimbPose knockedBack(float pitch, float hip) {
    LimbPose p;
    p.hipHeight = hip;
    p.bodyPitch = pitch;
    p.headPitch = 20.f;
    const bool lying = pitch < -60.f;
    p.legL = lying ? -30.f : -40.f;
    p.legR = lying ? 5.f : -15.f;
    p.kneeL = lying ? 60.f : 30.f;
    p.kneeR = lying ? 5.f : 20.f;
    p.armL = -150.f;
    p.armR = -120.f;
    p.armSpread = 40.f;
    return p;
}

LimbPose flyPose(float flutter) {
    LimbPose p;
    p.hipHeight = 1.f;
    p.bodyPitch = 60.f;
    p.headPitch = -45.f;
    p.legL = 20.f + flutter;
    p.legR = 20.f - flutter;
    p.armL = -165.f;
    p.armR = -20.f;
    p.armSpread = 12.f;
    return p;
}

}  // namespace

RunnerClips RunnerClips::make() {
    RunnerClips c;
    c.run = runClip();
    c.jump = poseClip(
        "Jump", RunnerClipLengths::kJumpRise, false,
        {{0.f, crouchPose()}, {0.12f, jumpPose()}, {RunnerClipLengths::kJumpRise, jumpPose()}});
    c.down = poseClip("Down", 0.6f, true,
                      {{0.f, fallPose(0.f)}, {0.3f, fallPose(10.f)}, {0.6f, fallPose(0.f)}});
    c.jumpPower = poseClip("JumpPower", 0.18f, false,
                           {{0.f, stride(0.f)}, {0.1f, crouchPose()}, {0.18f, jumpPose()}});
    // A front flip: the body turns once forward about the hips.
    c.doubleJump = poseClip("Double_Jump", 0.7f, false,
                            {{0.f, tuck(0.f, 1.f)},
                             {0.35f, tuck(180.f, 1.1f)},
                             {0.6f, tuck(360.f, 1.f)},
                             {0.7f, fallPose(0.f)}});
    c.roll = rollClip();
    c.slide = poseClip("Slide", RunnerClipLengths::kSlide, false,
                       {{0.f, stride(0.f)},
                        {0.1f, slidePose()},
                        {0.55f, slidePose()},
                        {RunnerClipLengths::kSlide, stride(20.f)}});
    c.crashBack = poseClip("CrashBack", 0.8f, false,
                           {{0.f, stride(0.f)},
                            {0.25f, knockedBack(-40.f, 0.8f)},
                            {0.6f, knockedBack(-90.f, 0.3f)},
                            {0.8f, knockedBack(-88.f, 0.28f)}});
    c.dead = poseClip("Dead", 1.f, true, {{0.f, knockedBack(-88.f, 0.28f)}});
    c.jetPackJump = poseClip("JetPackJump", 0.5f, false,
                             {{0.f, crouchPose()}, {0.2f, jumpPose()}, {0.5f, flyPose(0.f)}});
    c.jetPackFly = poseClip("JetPackFly", 1.f, true,
                            {{0.f, flyPose(0.f)}, {0.5f, flyPose(8.f)}, {1.f, flyPose(0.f)}});
    c.jetPackLand =
        poseClip("JetPackLand", 0.5f, false, {{0.f, flyPose(0.f)}, {0.5f, fallPose(0.f)}});
    return c;
}

PursuerClips PursuerClips::make() {
    LimbPose raisedArms = stride(0.f);
    raisedArms.armL = raisedArms.armR = -170.f;
    raisedArms.bodyPitch = -10.f;
    LimbPose strike = stride(10.f);
    strike.armL = strike.armR = -20.f;
    strike.bodyPitch = 35.f;
    return {lurchClip(), poseClip("Attack", 0.8f, true,
                                  {{0.f, raisedArms}, {0.3f, strike}, {0.8f, raisedArms}})};
}

}  // namespace dl
