#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace dl {

// The look of a stretch of track, in layers drawn with one material each: the running
// surface, the ground beside it, lit scenery (vertex coloured), self-lit scenery (windows,
// lamps, signs) and light added on top (pools under the lamps).
struct StretchLayers {
    static constexpr std::size_t kCount = 5;
    MeshBuilder path;
    MeshBuilder sides;
    MeshBuilder scenery;
    MeshBuilder glowing;
    MeshBuilder light;
};

struct StretchLook {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

// A stretch of track from z = from to z = to (local to its root): one renderer for the
// merged look and one solid box for the ground, top at y = 0, tagged "Undefined" so the
// runner's contact rules skip it.
class TrackSegment {
  public:
    static constexpr float kTrackWidth = 7.5f;   // three lanes
    static constexpr float kGroundWidth = 12.f;  // the ground collider, wider than the lanes
    // Segments are removed once the runner is this far past their origin, so that is where
    // each one ends.
    static constexpr float kEndPastOrigin = 40.f;
    static float startBeforeOrigin(float length) { return std::max(0.f, length - kEndPastOrigin); }

    // Materials in the order of the layers; empty layers are left out.
    static StretchLook finish(StretchLayers& layers, const std::vector<MaterialPtr>& materials);
    // A flat plane from z0 to z1 between x0 and x1, its texture repeated every `tile` units
    // (across: `tilesAcross` times over the width).
    static Mesh ground(float x0, float x1, float z0, float z1, float tilesAcross, float tile);

    // Streamed segments carry groundDestroyer; the opening stretch does not. The collider
    // may reach further than the look (colliderTo > to) to join the first streamed segment.
    static Template make(std::string name, StretchLook look, float from, float to, float colliderTo,
                         bool streamed);
    // A run's opening stretch ("StartingWorld"), from behind the runner's start to where
    // segment 2 begins, in the look made for that span; its ground reaches on to segment 2's
    // origin so that the track is solid everywhere before it.
    static Template opening(const std::function<StretchLook(float from, float to)>& look,
                            float length);
};

}  // namespace dl
