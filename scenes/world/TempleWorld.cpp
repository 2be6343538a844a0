/*
 * Lays out the temple's scenery as merged geometry and turns it into track templates. stretch
 * fills the path, sides and scenery layers for a span of z, using the add helpers for trees,
 * pillars, arches and statues, and TrackSegment::finish merges them into one mesh. segments calls
 * it once per variant and startingStretch once for the longer opening span. Positions come from
 * scatter rather than a random generator, so the same span and variant give the same scenery
 * again.
 */
#include "scenes/world/TempleWorld.h"

#include "engine/render/Primitives.h"
#include "scenes/world/Palette.h"
#include "scenes/world/Scatter.h"

namespace dl {

namespace {

using namespace palette;

constexpr float kHalfTrack = TrackSegment::kTrackWidth / 2.f;
// Width of the grass on either side, reaching x = ±43.75. The far trees stand at less than 35.75,
// so they stay on it; raise this if they are moved further out.
constexpr float kSideReach = 40.f;

}  // namespace

// The point given is the foot of the trunk. The trunk is 2 × size high and centred at size, so it
// starts at the ground, and the crowns scale with it.
void TempleWorld::addTree(MeshBuilder& b, const Vec3& at, float size) {
    b.add(Primitives::cylinder(0.25f * size, 2.f * size, 8), at + Vec3(0.f, size, 0.f), Vec3(0.f),
          Vec3(1.f), kBark);
    b.add(Primitives::cone(1.6f * size, 3.f * size, 10), at + Vec3(0.f, 3.2f * size, 0.f),
          Vec3(0.f), Vec3(1.f), kLeaves);
    b.add(Primitives::cone(1.1f * size, 2.4f * size, 10), at + Vec3(0.f, 4.7f * size, 0.f),
          Vec3(0.f), Vec3(1.f), kDarkLeaves);
}

// Base, shaft and cap are stacked flush: the base ends at 0.4, the shaft at 0.4 + height, and the
// 0.3 thick cap is centred 0.15 above that. Shafts under 4 units get a cap tilted by 14 degrees,
// which makes them look broken.
void TempleWorld::addPillar(MeshBuilder& b, const Vec3& at, float height) {
    b.add(Primitives::box({1.4f, 0.4f, 1.4f}), at + Vec3(0.f, 0.2f, 0.f), Vec3(0.f), Vec3(1.f),
          kDarkStone);
    b.add(Primitives::cylinder(0.45f, height, 10), at + Vec3(0.f, 0.4f + height / 2.f, 0.f),
          Vec3(0.f), Vec3(1.f), kStone);
    b.add(Primitives::box({1.2f, 0.3f, 1.2f}), at + Vec3(0.f, 0.55f + height, 0.f),
          {0.f, 0.f, height < 4.f ? 14.f : 0.f}, Vec3(1.f), kMoss);
}

// High over the lanes, so nothing on the track reaches it.
void TempleWorld::addArch(MeshBuilder& b, float z) {
    for (float x : {-kHalfTrack - 1.5f, kHalfTrack + 1.5f}) addPillar(b, {x, 0.f, z}, 7.f);
    // The beam is 12.5 wide and so reaches x = ±6.25, past the pillars at ±5.25. Its top is at
    // 8.8, where the moss slab begins.
    b.add(Primitives::box({TrackSegment::kTrackWidth + 5.f, 1.f, 1.6f}), {0.f, 8.3f, z}, Vec3(0.f),
          Vec3(1.f), kStone);
    b.add(Primitives::box({TrackSegment::kTrackWidth + 3.f, 0.5f, 1.2f}), {0.f, 9.05f, z},
          Vec3(0.f), Vec3(1.f), kMoss);
}

// Plinth from 0 to 1.2, body from there to 3.6, and a head whose lowest point, 3.55, sinks a
// little into the body.
void TempleWorld::addStatue(MeshBuilder& b, const Vec3& at) {
    b.add(Primitives::box({2.f, 1.2f, 2.f}), at + Vec3(0.f, 0.6f, 0.f), Vec3(0.f), Vec3(1.f),
          kDarkStone);
    b.add(Primitives::box({1.1f, 2.4f, 0.8f}), at + Vec3(0.f, 2.4f, 0.f), Vec3(0.f), Vec3(1.f),
          kStone);
    b.add(Primitives::sphere(0.55f, 6, 10), at + Vec3(0.f, 4.1f, 0.f), Vec3(0.f), Vec3(1.f),
          kStone);
}

// Variant 0 adds an arch, 1 varies the pillar heights and 2 adds statues; the variant also shifts
// the trees through the scatter salt. The glowing and light layers stay empty here.
StretchLook TempleWorld::stretch(const WorldKit& kit, float from, float to, int variant) {
    StretchLayers layers;
    layers.path.add(TrackSegment::ground(-kHalfTrack, kHalfTrack, from, to, 3.f, 3.f));
    for (float side : {-1.f, 1.f}) {
        // On the left side the outer edge, -43.75, is the smaller x, so min and max put the edges
        // in the rising order that ground needs for a positive width.
        float inner = side * kHalfTrack, outer = side * (kHalfTrack + kSideReach);
        layers.sides.add(TrackSegment::ground(std::min(inner, outer), std::max(inner, outer), from,
                                              to, 8.f, 6.f));
    }
    // Kerb stones 2.3 long at a spacing of 2.5 leave gaps of 0.2. The pairs with step 0, 3, 6 and
    // so on are dark.
    int step = 0;
    for (float z = from; z < to; z += 2.5f, ++step)
        for (float side : {-1.f, 1.f})
            layers.scenery.add(Primitives::box({0.5f, 0.35f, 2.3f}),
                               {side * (kHalfTrack + 0.3f), 0.17f, z + 1.25f}, Vec3(0.f), Vec3(1.f),
                               step % 3 ? kStone : kDarkStone);
    // Pairs of trees: a nearer one on alternating sides and a larger one further out on the
    // opposite side. The nearest trunk centre is 4 units outside the lanes.
    int n = 0;
    for (float z = from; z < to; z += 4.f, ++n) {
        float side = n % 2 ? 1.f : -1.f;
        float x = side * (kHalfTrack + 4.f + 14.f * scatter(n, variant));
        addTree(layers.scenery, {x, 0.f, z + 2.f * scatter(n, 7)}, 0.8f + 0.7f * scatter(n, 11));
        float farX = -side * (kHalfTrack + 12.f + 20.f * scatter(n, variant + 3));
        addTree(layers.scenery, {farX, 0.f, z + 1.f}, 1.2f + scatter(n, 13));
    }
    // n carries on from the trees, so the heights use fresh scatter indices. In variant 1 they run
    // from 2 to just under 7, and both pillars of a pair share one height.
    for (float z = from + 5.f; z < to; z += 11.f, ++n) {
        float height = variant == 1 ? 2.f + 5.f * scatter(n, 5) : 6.f;
        for (float side : {-1.f, 1.f})
            addPillar(layers.scenery, {side * (kHalfTrack + 2.f), 0.f, z}, height);
    }
    if (variant == 0) addArch(layers.scenery, from + (to - from) / 2.f);
    if (variant == 2)
        for (float side : {-1.f, 1.f})
            addStatue(layers.scenery, {side * (kHalfTrack + 3.5f), 0.f, from + 20.f});
    // The list must hold an entry for all five layers in their declared order, even the empty
    // ones, because finish looks materials up by layer index.
    return TrackSegment::finish(
        layers, {kit.templePath, kit.templeGrass, kit.props, kit.glowing, kit.additive});
}

std::vector<Template> TempleWorld::segments(const WorldKitPtr& kit, float length) {
    std::vector<Template> list;
    const char* names[] = {"TempleArch", "TempleRuins", "TempleStatues", "TempleSpare"};
    for (int variant = 0; variant < 4; ++variant) {
        // A length of 55 gives from = -15 and to = 40. The spare, variant 3, repeats the look of
        // variant 0 through variant % 3.
        float from = -TrackSegment::startBeforeOrigin(length), to = from + length;
        list.push_back(TrackSegment::make(names[variant], stretch(*kit, from, to, variant % 3),
                                          from, to, to, true));
    }
    return list;
}

// Capturing kit by reference works because opening calls the function before it returns and does
// not store it.
Template TempleWorld::startingStretch(const WorldKitPtr& kit, float length) {
    return TrackSegment::opening(
        [&kit](float from, float to) { return stretch(*kit, from, to, 0); }, length);
}

// The haze is the sky's own colour and closes in before the track's newest segment ends
// (it is made only as the runner nears it), so the road fades out instead of stopping.
WorldLook TempleWorld::look() {
    return {{0.62f, 0.78f, 0.92f, 1.f}, {0.62f, 0.78f, 0.92f, 1.f}, 30.f, 100.f};
}

}  // namespace dl
