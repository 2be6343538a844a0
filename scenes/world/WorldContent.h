#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "track/WorldLook.h"

namespace dl {

// Across-track centres of the three lanes, left to right.
inline constexpr std::array<float, 3> kLaneX{-2.5f, 0.f, 2.5f};

// Heights the runner has to manage: a jump clears every obstacle whose top is at most
// kJumpableTop above the track, and a roll passes under every obstacle whose bottom is at
// least kRollUnderBottom up (so the rolling shape must be lower and the standing one higher).
inline constexpr float kJumpableTop = 0.8f;
inline constexpr float kRollUnderBottom = 1.5f;

// Track tuning that the run scene hands to the run controller and the obstacle generator.
struct RunTuning {
    // Length of one track segment. The run controller clones a segment per kSegmentStep
    // (track/GameControllerQLMTONE.cpp) of progress: the two change together.
    float NewWayDistance = 55.f;
    float FirstDistance = 60.f;   // first obstacle group ahead of the runner
    float DistanceBetweenObstacles = 45.f;

    static RunTuning normal();
    // The training run: the same track with obstacles further apart.
    static RunTuning training();
};

// Everything the run scene places on the track, as recipes. Meshes, textures and materials
// are made once per content set and shared by every clone, so the renderer can batch them.
// Clone only while an engine exists (templates build live scene objects).
struct WorldContent {
    // Segment lists for the run controller. The last entry of each list is a spare that the
    // controller never draws. A segment is NewWayDistance long and ends 40 units past its
    // origin (15 behind it to 40 ahead for 55-unit segments): the segment is removed once the
    // runner is 40 units past its origin, just as the runner leaves it.
    std::vector<Template> World1;
    std::vector<Template> World2;
    // The opening stretch, cloned once at the origin: covers z < 2 × NewWayDistance. In the
    // temple, and in the city for a run that opens there.
    Template startingWorld;
    Template cityStartingWorld;

    std::vector<Template> obstaclesGroup;  // obstacle groups spread over the three lanes
    std::vector<Template> coins;           // coin groups, placed at y = 1.5
    std::vector<Template> coins_FlyMode;   // high lines for the flight, placed at y = 21.5
    std::vector<Template> powerUps;        // the four power-ups and the random power-up box
    Template randomPowerUpBox;             // also the last entry of powerUps
    Template brokenBarrel;
    Template brokenPot;
    Template shuriken;

    WorldLook world1Look;  // the temple by day
    WorldLook world2Look;  // the city at night
    WorldLook cityDayLook;
    MaterialPtr obstacleMaterial;  // shared by every obstacle; lit by the look's obstacleLight
};

// Builds the content for a track of the given tuning (segments are NewWayDistance long).
WorldContent makeWorldContent(const RunTuning& tuning = RunTuning::normal());
// The same, built once per tuning and kept for the program's life, so a restart does not
// build it again. Content is only recipes and shared, never-changed meshes, textures and
// materials (renderers that change a material change their own copy), and building it takes
// nothing from the game's generator: a run on kept content plays as one on fresh content.
const WorldContent& worldContentFor(const RunTuning& tuning);

}  // namespace dl
