#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dl {

// How much the window spends on each pixel. A phone's GPU smooths edges and blends texture
// levels almost for free; a software rasterizer pays for every sample and texel on the CPU
// cores that also run the game, so it gets none of the costly extras.
enum class QualityTier { Low, High };

// How textures are read where a surface is smaller than its texture.
enum class TextureFiltering {
    Trilinear,  // blended between the two nearest levels
    Bilinear,   // from the nearest level only: about half the texture reads
};

struct QualitySettings {
    QualityTier tier = QualityTier::High;
    int multisamples = 4;     // asked of the window (it may give fewer)
    float renderScale = 1.f;  // the world's share of the screen's resolution
    TextureFiltering filtering = TextureFiltering::Trilinear;
    // Where a screen has more pixels than points (a phone's browser, a high-DPI display): the
    // whole picture at every pixel, or at one pixel a point, stretched by the system. A dense
    // screen has two to nine times the pixels, and a software rasterizer pays for each.
    bool fullDensity = true;
};

// What the window asks for; each unset choice is the tier's, and an unset tier is the device's.
struct QualityRequest {
    std::optional<QualityTier> tier;
    std::optional<int> multisamples;
    std::optional<float> renderScale;
    // The screen's pixels per point where known before the window opens (a browser's device
    // pixel ratio); 1 otherwise.
    float pixelsPerPoint = 1.f;
};

namespace quality {

// "low", "high"; nothing for any other name.
std::optional<QualityTier> tierNamed(std::string_view name);
const char* name(QualityTier tier);
const char* name(TextureFiltering filtering);

// GL_RENDERER of a rasterizer that runs on the CPU (Mesa's llvmpipe and softpipe, SwiftShader,
// the systems' own fallbacks), as opposed to a GPU.
bool isSoftwareRenderer(std::string_view renderer);
QualityTier tierFor(std::string_view renderer);

// The world's pixels per screen point on a dense screen at full density: beyond two the
// world looks no sharper to the eye, the fill grows with the square, and the overlay keeps
// every pixel anyway.
constexpr float kWorldPixelsPerPoint = 2.f;

// The tier's settings with the request's own choices in place. Unless a render scale is asked
// for, a screen denser than kWorldPixelsPerPoint gets the world at that density. A world drawn
// at fewer pixels goes through a single-sampled picture, so the tier's multisampling would only
// smooth the overlay's edges at the full fill price: it is dropped then, unless asked for by name.
QualitySettings settle(QualityTier tier, const QualityRequest& request);

// One line for the log: the tier, why, and what it turned on.
std::string describe(const QualitySettings& settings, std::string_view renderer, bool chosen);

}  // namespace quality
}  // namespace dl
