/*
 * Turns a renderer string and the window's request into concrete drawing settings. tierFor picks a
 * tier by looking for known software rasterizer names, settle starts from the struct's defaults,
 * strips them for the low tier and lays the request over the result, and describe words the
 * outcome for the log. The functions share no mutable state.
 */
#include "engine/render/QualityTier.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace dl::quality {
namespace {

// Each byte passes through unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char can hold.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<QualityTier> tierNamed(std::string_view name) {
    if (name == "low") return QualityTier::Low;
    if (name == "high") return QualityTier::High;
    return std::nullopt;
}

const char* name(QualityTier tier) {
    return tier == QualityTier::Low ? "low" : "high";
}

const char* name(TextureFiltering filtering) {
    return filtering == TextureFiltering::Bilinear ? "bilinear" : "trilinear";
}

bool isSoftwareRenderer(std::string_view renderer) {
    // Lower case, so that "SwiftShader" and "Software Rasterizer" match however spelt.
    static constexpr std::array kSoftware = {
        "llvmpipe", "softpipe", "swiftshader", "software rasterizer", "software renderer",
        "gdi generic", "basic render driver", "swrast", "lavapipe"};
    // Only the renderer string is lowered, so new table entries must be written in lower case. A
    // match anywhere in the string counts.
    const std::string r = lower(renderer);
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](const char* s) { return r.find(s) != std::string::npos; });
}

// An unrecognised or empty string gives High.
QualityTier tierFor(std::string_view renderer) {
    return isSoftwareRenderer(renderer) ? QualityTier::Low : QualityTier::High;
}

QualitySettings settle(QualityTier tier, const QualityRequest& request) {
    QualitySettings s;
    s.tier = tier;
    if (tier == QualityTier::Low) {
        s.multisamples = 0;
        s.filtering = TextureFiltering::Bilinear;
        s.fullDensity = false;
    }
    // At 3 pixels a point the scale is 2/3; at 10 the quotient 0.2 is raised to 0.25. The low tier
    // skips this, having already given up full density.
    if (request.renderScale)
        s.renderScale = std::clamp(*request.renderScale, 0.25f, 1.f);
    else if (s.fullDensity && request.pixelsPerPoint > kWorldPixelsPerPoint)
        s.renderScale = std::max(0.25f, kWorldPixelsPerPoint / request.pixelsPerPoint);
    // A NaN request compares false with both bounds and so slips through the clamp.
    if (!std::isfinite(s.renderScale)) s.renderScale = 1.f;
    // An explicit count survives a reduced scale, and a negative one becomes 0.
    if (request.multisamples)
        s.multisamples = std::max(0, *request.multisamples);
    else if (s.renderScale < 1.f)
        s.multisamples = 0;
    return s;
}

std::string describe(const QualitySettings& s, std::string_view renderer, bool chosen) {
    std::string why = chosen ? (isSoftwareRenderer(renderer) ? ", chosen for the software renderer "
                                                             : ", chosen for the GPU ")
                             : ", asked for, on ";
    char scale[64] = "the world at full resolution";
    if (s.renderScale < 1.f)
        std::snprintf(scale, sizeof scale, "the world at %g of the screen's resolution",
                      double(s.renderScale));
    return std::string("Quality ") + name(s.tier) + why + std::string(renderer) + ": " +
           (s.multisamples > 0 ? std::to_string(s.multisamples) + "x multisampling"
                               : std::string("no multisampling")) +
           ", " + name(s.filtering) + " filtering, " + scale +
           (s.fullDensity ? "" : ", one pixel a screen point");
}

}  // namespace dl::quality
