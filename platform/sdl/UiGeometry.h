#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace dl {

struct Rect;

// The overlay's triangles for one frame, in screen pixels, split into runs that share a
// texture and a blend so that each run is one draw call. Quads are given by rect and uv rect
// (u0, v0, u1, v1). Untextured parts read no texture, and opaque ones blend nothing: a
// software renderer pays for every texel read and every pixel blended.
class UiGeometry {
  public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 colour;
    };
    struct Run {
        TexturePtr texture;  // null: plain colour, no texture read
        bool blended = true;  // false: opaque, written over what lies under it
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void clear();
    void quad(const Rect& rect, const Vec4& uv, const Vec4& colour, const TexturePtr& texture);
    // A fan from the centre of the rect sweeping `turns` of a full circle from the top,
    // clipped to the rect (radial fill of a timer).
    void radial(const Rect& rect, const Vec4& uv, const Vec4& colour, const TexturePtr& texture,
                float turns, bool clockwise);
    // A rectangle with round corners of `radius` pixels: the disc texture's quarters in the
    // corners, its soft rim along the sides, and a plain colour everywhere else.
    void roundedRect(const Rect& rect, float radius, const Vec4& colour, const TexturePtr& disc);
    // Turns the vertices from `firstVertex` on by `radians` (counter-clockwise on screen, y up)
    // about `centre`: an element drawn turned, such as a spinner.
    void turn(std::size_t firstVertex, Vec2 centre, float radians);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Run>& runs() const { return runs_; }

  private:
    void use(const TexturePtr& texture, bool blended);
    // One quad of a rect in a run of its own kind.
    void piece(const Rect& rect, const Vec4& uv, const Vec4& colour, const TexturePtr& texture);
    std::uint32_t vertex(Vec2 position, Vec2 uv, const Vec4& colour);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace dl
