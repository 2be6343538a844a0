#pragma once

namespace dl {

// Shader bodies (everything after the version line), valid GLSL 3.30 core and ES 3.00.
struct GlShaders {
    // The world: per-vertex sun and ambient light, linear distance fog, the main texture with
    // its offset and scale, and the bend. Attributes: 0 position, 1 normal, 2 uv, 3 colour,
    // 4–7 the model matrix (one per instance).
    static const char* const kWorldVertex;
    static const char* const kWorldFragment;
    // Screen-space UI: 0 position in pixels, 2 uv, 3 colour.
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace dl
