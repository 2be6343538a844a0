/*
 * Holds the GLSL bodies for two passes: the lit, fogged and bent world, and the flat overlay. In
 * each pass the vertex shader hands colour and uv to its fragment shader, the world also a fog
 * amount. Defining UNTEXTURED ahead of a fragment body drops the texture read, for runs of plain
 * colour.
 */
#include "platform/sdl/internal/GlShaders.h"

namespace dl {

// The sideways bend goes straight past uBendReach without a kink: with a reach of 10, both
// formulas give 100 at 10 ahead with the same slope, and at 20 ahead the push is 300, not 400.
// Points behind the eye count as 0 ahead and stay put. Fog is measured from the position before
// the bend.
const char* const GlShaders::kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;     // level: distances ahead are taken along the ground
uniform vec2 uBend;        // world units per squared unit ahead, x sideways, y up
uniform float uBendReach;  // sideways, the push grows with the square up to here, then straight
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uUnlit;
uniform vec4 uUvTransform; // offset xy, scale zw
uniform vec2 uFogRange;    // start, end; end <= start means no fog

out vec4 vColour;
out vec2 vUv;
out float vFog;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 fromEye = world.xyz - uEye;
    float ahead = max(dot(fromEye, uForward), 0.0);
    float across = ahead < uBendReach ? ahead * ahead : uBendReach * (2.0 * ahead - uBendReach);
    world.xy += uBend * vec2(across, ahead * ahead);

    vec3 normal = normalize(mat3(aModel) * aNormal);
    float sun = max(dot(normal, -uLightDirection), 0.0);
    vec3 light = mix(uAmbient + uLightColour * sun, vec3(1.0), uUnlit);
    vColour = vec4(aColour.rgb * light, aColour.a);
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    float span = uFogRange.y - uFogRange.x;
    vFog = span > 0.0 ? clamp((length(fromEye) - uFogRange.x) / span, 0.0, 1.0) : 0.0;
    gl_Position = uViewProjection * world;
}
)";

// Fog is mixed in last, over texture and tint, and leaves alpha alone, so a see-through surface
// stays as see-through in fog.
const char* const GlShaders::kWorldFragment = R"(
in vec4 vColour;
in vec2 vUv;
in float vFog;

uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uFogColour;

out vec4 fragColour;

void main() {
#ifdef UNTEXTURED
    vec4 c = vColour * uColour;
#else
    vec4 c = texture(uTexture, vUv) * vColour * uColour;
#endif
    c.rgb = mix(c.rgb, uFogColour, vFog);
    fragColour = c;
}
)";

// Pixels become clip space with y upwards: x = 200 on a screen 800 wide gives -0.5. Since w is 1,
// uDepth reaches the depth test unchanged.
const char* const GlShaders::kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;

uniform vec2 uScreen;  // pixels
uniform float uDepth;  // -1 for the near plane; the overlay itself is drawn without depth

out vec4 vColour;
out vec2 vUv;

void main() {
    vColour = aColour;
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

// The untextured form gives the same colour as reading a white texel.
const char* const GlShaders::kUiFragment = R"(
in vec4 vColour;
in vec2 vUv;

uniform sampler2D uTexture;

out vec4 fragColour;

void main() {
#ifdef UNTEXTURED
    fragColour = vColour;
#else
    fragColour = texture(uTexture, vUv) * vColour;
#endif
}
)";

}  // namespace dl
