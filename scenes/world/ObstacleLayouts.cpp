/*
 * Holds the fixed table of obstacle groups as plain data; meshes and objects are made from it
 * elsewhere. The table is built on the first call and the same list is returned from then on, so
 * references to it stay valid.
 */
#include "scenes/world/ObstacleLayouts.h"

namespace dl {

namespace {

using K = PieceKind;

// A block's z is its near face and it extends by its depth; other pieces leave the depth at 0. In
// PadOverWall the pad is at 0 and the blocks fill 7 to 13 in the left and middle lanes, leaving
// the right one open.
std::vector<ObstacleLayout> makeLayouts() {
    return {
        {"Hurdles", {{K::LowBarrier, 0, 0.f}, {K::LowBarrier, 1, 0.f}, {K::LowBarrier, 2, 0.f}}},
        {"RollBars", {{K::HighBar, 0, 0.f}, {K::HighBar, 1, 0.f}, {K::HighBar, 2, 0.f}}},
        {"WallLeft", {{K::Block, 0, 0.f, 6.f}, {K::Block, 1, 0.f, 6.f}, {K::Barrel, 2, 12.f}}},
        {"WallRight", {{K::Block, 1, 0.f, 6.f}, {K::Block, 2, 0.f, 6.f}, {K::Pot, 0, 12.f}}},
        {"SidesAndHurdle",
         {{K::Block, 0, 0.f, 8.f}, {K::Block, 2, 0.f, 8.f}, {K::LowBarrier, 1, 4.f}}},
        {"BarHurdleWall", {{K::HighBar, 0, 0.f}, {K::LowBarrier, 1, 0.f}, {K::Block, 2, 0.f, 4.f}}},
        {"Blades", {{K::Sword, 0, 0.f}, {K::Sword, 2, 0.f}, {K::Sword, 1, 12.f}}},
        {"BladeAndBreakables", {{K::Sword, 1, 0.f}, {K::Barrel, 0, 0.f}, {K::Pot, 2, 6.f}}},
        {"RunawaySled", {{K::LowBarrier, 0, 0.f}, {K::Mover, 1, 10.f}, {K::Pot, 2, 14.f}}},
        {"CartLeft", {{K::HighBar, 2, 0.f}, {K::Cart, 0, 10.f}}},
        {"CartRight", {{K::Barrel, 1, 4.f}, {K::Cart, 2, 10.f}}},
        {"PadOverWall", {{K::JumpPad, 1, 0.f}, {K::Block, 0, 7.f, 6.f}, {K::Block, 1, 7.f, 6.f}}},
        {"Zigzag", {{K::Block, 0, 0.f, 4.f}, {K::Block, 2, 10.f, 4.f}, {K::HighBar, 1, 20.f}}},
        {"Breakables", {{K::Pot, 0, 0.f}, {K::Pot, 2, 0.f}, {K::Barrel, 1, 8.f}}},
        {"CartBetweenWalls",
         {{K::Block, 0, 0.f, 10.f}, {K::Block, 2, 0.f, 10.f}, {K::Cart, 1, 14.f}}},
    };
}

}  // namespace

const std::vector<ObstacleLayout>& obstacleLayouts() {
    static const std::vector<ObstacleLayout> layouts = makeLayouts();
    return layouts;
}

}  // namespace dl
