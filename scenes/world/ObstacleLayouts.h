#pragma once

#include <string>
#include <vector>

namespace dl {

// What stands in a lane of an obstacle group.
enum class PieceKind {
    LowBarrier,  // jump over it
    HighBar,     // roll under it
    Block,       // change lane
    Sword,       // change lane, or knock it away with the weapon
    Mover,       // drives at the runner from the moment it exists; jump over it
    Cart,        // drives at the runner once it has been seen; jump over it
    Barrel,      // breaks on touch (a touch counts towards the pursuer)
    Pot,
    JumpPad,
};

struct Piece {
    PieceKind kind;
    int lane;           // 0 left, 1 middle, 2 right
    float z;            // from the group's origin, towards the runner's goal
    float depth = 0.f;  // along z, for blocks
};

struct ObstacleLayout {
    std::string name;
    std::vector<Piece> pieces;
};

// The groups the obstacle generator draws from. At every z at least one lane can be passed by
// running, jumping or rolling.
const std::vector<ObstacleLayout>& obstacleLayouts();

}  // namespace dl
