#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace dl {

// The materials and the small meshes every template of the world shares. Props are tinted
// through their vertex colours, so most of the world draws with the one `props` material
// and batches well.
struct WorldKit {
    MaterialPtr props;     // lit, white texture: colour comes from the vertices
    // Like props, for the obstacles the runner must read at a glance: the run camera lights
    // it up by the world's obstacleLight, so at night they stand out from the dark road.
    MaterialPtr obstacles;
    MaterialPtr glowing;   // unlit: lit windows, signs, lamp heads, coin faces
    MaterialPtr additive;  // halos of power-ups and coins
    MaterialPtr shadows;   // soft dark spots on the ground under groups
    MaterialPtr templePath;
    MaterialPtr templeGrass;
    MaterialPtr cityRoad;
    MaterialPtr citySidewalk;
    MaterialPtr laneMarker;  // hidden by laneBusy; red while busy
    MaterialPtr multiplierBadge;

    MeshPtr coin;        // upright gold ring with a face, spins about y
    MeshPtr halo;        // around a coin
    MeshPtr bigHalo;     // around a power-up        // soft glow quad facing the camera
    MeshPtr markerBox;   // unit box of the lane markers
    MeshPtr debris;      // one shard of a broken barrel or pot
    MeshPtr shuriken;    // flat four-point star in the xy plane
    MeshPtr shadowSpot;  // flat dark disc just above the ground
};

using WorldKitPtr = std::shared_ptr<const WorldKit>;

WorldKitPtr makeWorldKit();
// The scenery's materials alone (no pickup meshes or badges): enough for the track stretches,
// and quicker to make.
WorldKitPtr makeSceneryKit();

}  // namespace dl
