#pragma once

#include "engine/render/Mesh.h"

namespace dl {

// Procedural shapes centred on the origin, y up, with normals and uvs, white vertex colours.
// Round shapes take a segment count around their axis (at least 3).
class Primitives {
  public:
    static Mesh box(const Vec3& size = Vec3(1.f));
    // Axis y; caps included.
    static Mesh cylinder(float radius = 0.5f, float height = 1.f, int segments = 16);
    // Base at y = -height/2, tip at +height/2.
    static Mesh cone(float radius = 0.5f, float height = 1.f, int segments = 16);
    static Mesh sphere(float radius = 0.5f, int rings = 8, int segments = 16);
    // Total height (including both caps), axis y.
    static Mesh capsule(float radius = 0.5f, float height = 2.f, int segments = 16);
    // Ring in the xz plane.
    static Mesh torus(float radius = 0.5f, float tube = 0.15f, int segments = 24, int sides = 8);
    // Flat, facing up (+y).
    static Mesh disc(float radius = 0.5f, int segments = 24);
    // Upright in the xy plane, facing -z (towards a camera that looks along +z).
    static Mesh quad(float width = 1.f, float height = 1.f);
    // Flat in the xz plane, facing up, split into cells (uvs 0..1 over the whole plane).
    static Mesh plane(float width = 10.f, float depth = 10.f, int cellsX = 1, int cellsZ = 1);
};

}  // namespace dl
