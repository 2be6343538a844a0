#include "scenes/world/CityWorld.h"

#include "engine/render/Primitives.h"
#include "scenes/world/Palette.h"
#include "scenes/world/Scatter.h"

namespace dl {

namespace {

using namespace palette;

constexpr float kHalfTrack = TrackSegment::kTrackWidth / 2.f;
constexpr float kSidewalk = 4.f;
constexpr float kFacade = kHalfTrack + kSidewalk + 0.5f;  // distance of the fronts from the middle

// Windows face the street: the quad faces −z, so turn it towards the track's centre line.
Vec3 facingStreet(float side) {
    return {0.f, side > 0.f ? 90.f : -90.f, 0.f};
}

}  // namespace

void CityWorld::addBuilding(StretchLayers& layers, float side, float z, float depth, int index,
                            int variant) {
    float height = 10.f + 22.f * scatter(index, variant + 21);
    float width = 7.f + 5.f * scatter(index, variant + 5);
    // Half the width is added so that the front stays at kFacade however wide the building is.
    float x = side * (kFacade + width / 2.f);
    const Vec4& wall = index % 2 ? kNightWall : kNightWallAlt;
    // The box is 0.6 shorter than its plot, which leaves a gap of 0.6 between neighbours.
    layers.scenery.add(Primitives::box({width, height, depth - 0.6f}),
                       {x, height / 2.f, z + depth / 2.f}, Vec3(0.f), Vec3(1.f), wall);
    Mesh window = Primitives::quad(1.1f, 1.4f);
    // The panes stand 0.02 in front of the wall, as sharing its plane would make them flicker.
    float front = side * (kFacade - 0.02f);
    int cell = 0;
    // A building 10 high gets rows at 2.5, 5.1 and 7.7; the next, at 10.3, is past the limit of 9.
    for (float y = 2.5f; y < height - 1.f; y += 2.6f)
        for (float wz = z + 1.2f; wz < z + depth - 1.2f; wz += 2.2f, ++cell) {
            // Dark rooms are counted too, since continue still runs the loop's ++cell, so each
            // window has its own number within the building.
            float lit = scatter(index * 97 + cell, variant);
            if (lit < 0.25f) continue;  // dark rooms
            layers.glowing.add(window, {front, y, wz}, facingStreet(side), Vec3(1.f),
                               lit > 0.55f ? kWindowLit : kWindowDim);
        }
}

void CityWorld::addLampPost(StretchLayers& layers, float side, float z) {
    float x = side * (kHalfTrack + 1.f);
    layers.scenery.add(Primitives::cylinder(0.12f, 6.f, 8), {x, 3.f, z}, Vec3(0.f), Vec3(1.f),
                       kLampPost);
    layers.scenery.add(Primitives::box({1.4f, 0.12f, 0.12f}), {x - side * 0.6f, 6.f, z}, Vec3(0.f),
                       Vec3(1.f), kLampPost);
    layers.glowing.add(Primitives::box({0.5f, 0.2f, 0.35f}), {x - side * 1.2f, 5.85f, z}, Vec3(0.f),
                       Vec3(1.f), kLampLight);
    // The pool of light on the pavement.
    layers.light.add(Primitives::disc(2.2f, 16), {x - side * 1.2f, 0.03f, z}, Vec3(0.f), Vec3(1.f),
                     kLampLight * Vec4(0.5f, 0.45f, 0.3f, 1.f));
}

void CityWorld::addSign(StretchLayers& layers, float side, float z, float height, int index) {
    const Vec4& neon = index % 2 ? kNeonPink : kNeonCyan;
    float x = side * (kFacade - 0.3f);
    layers.glowing.add(Primitives::box({0.2f, 1.6f, 4.f}), {x, height, z}, Vec3(0.f), Vec3(1.f),
                       neon);
    // The backing sits 0.1 nearer the building and is larger all round, so it frames the neon,
    // whose face still stands 0.05 in front of it.
    layers.scenery.add(Primitives::box({0.3f, 1.9f, 4.3f}), {x + side * 0.1f, height, z}, Vec3(0.f),
                       Vec3(1.f), kLampPost);
}

StretchLook CityWorld::stretch(const WorldKit& kit, float from, float to, int variant) {
    StretchLayers layers;
    layers.path.add(TrackSegment::ground(-kHalfTrack, kHalfTrack, from, to, 1.f, 14.f));
    for (float side : {-1.f, 1.f}) {
        // For side -1 the outer edge has the smaller x, so min and max below put the two in
        // ascending order.
        float inner = side * kHalfTrack, outer = side * (kFacade + 20.f);
        layers.sides.add(TrackSegment::ground(std::min(inner, outer), std::max(inner, outer), from,
                                              to, 6.f, 4.f));
        layers.scenery.add(Primitives::box({0.3f, 0.2f, to - from}),
                           {side * (kHalfTrack + 0.15f), 0.1f, (from + to) / 2.f}, Vec3(0.f),
                           Vec3(1.f), kConcrete);
    }
    // The numbering runs on from one side to the other, so the two rows of buildings don't repeat
    // each other's numbers; variants start 50 apart.
    int index = variant * 50;
    for (float side : {-1.f, 1.f}) {
        float z = from;
        while (z < to - 4.f) {
            // The last building is cut to the room left: with 5 units to go it is at most 5 deep,
            // and with 4 or fewer the row ends.
            float depth = std::min(8.f + 8.f * scatter(index, 3), to - z);
            addBuilding(layers, side, z, depth, index++, variant);
            z += depth;
        }
    }
    // Counted from the start, lamps stand at 4, 17 and 30 on side -1 and at 10, 23 and 36 on side
    // 1, so they alternate.
    for (float z = from + 4.f; z < to; z += 13.f)
        for (float side : {-1.f, 1.f}) addLampPost(layers, side, z + (side > 0.f ? 6.f : 0.f));
    for (int i = 0; i < 2 + variant; ++i) {
        float z = from + 8.f + (to - from - 16.f) * scatter(i, variant + 40);
        addSign(layers, i % 2 ? 1.f : -1.f, z, 4.f + 3.f * scatter(i, variant + 41), i + variant);
    }
    return TrackSegment::finish(
        layers, {kit.cityRoad, kit.citySidewalk, kit.props, kit.glowing, kit.additive});
}

std::vector<Template> CityWorld::segments(const WorldKitPtr& kit, float length) {
    std::vector<Template> list;
    const char* names[] = {"CityBlocks", "CityNeon", "CityTowers", "CitySpare"};
    for (int variant = 0; variant < 4; ++variant) {
        float from = -TrackSegment::startBeforeOrigin(length), to = from + length;
        // variant % 3 gives the fourth entry, the spare, the same look as the first.
        list.push_back(TrackSegment::make(names[variant], stretch(*kit, from, to, variant % 3),
                                          from, to, to, true));
    }
    return list;
}

Template CityWorld::startingStretch(const WorldKitPtr& kit, float length) {
    return TrackSegment::opening(
        [&kit](float from, float to) { return stretch(*kit, from, to, 0); }, length);
}

WorldLook CityWorld::look() {
    // Moonlight: the lit windows, lamps and signs carry the street. The night haze matches the
    // sky and closes in before the newest segment ends, as in the temple. The obstacles are
    // lit as brightly as by day, as if by the street lamps, so they stand out from the road.
    return {{0.05f, 0.06f, 0.14f, 1.f},
            {0.05f, 0.06f, 0.14f, 1.f},
            25.f,
            95.f,
            {0.55f, 0.6f, 0.85f},
            0.55f,
            {0.16f, 0.17f, 0.26f},
            2.2f};
}

// The late afternoon: a low, warm sun on the fronts and a golden haze down the street, the
// obstacles as lit, as in the temple.
WorldLook CityWorld::dayLook() {
    return {{0.98f, 0.8f, 0.58f, 1.f},
            {0.98f, 0.8f, 0.58f, 1.f},
            30.f,
            100.f,
            {1.f, 0.82f, 0.62f},
            1.5f,
            {0.75f, 0.66f, 0.62f},
            1.f};
}

}  // namespace dl
