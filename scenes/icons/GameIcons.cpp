/*
 * Draws the icons from formulas instead of image files. `iconShape` evaluates one point by joining
 * and cutting simple shapes, and `GameIcons::icon` passes it to `ProceduralTextures::symbol` as a
 * function of the point, so the same shape serves any requested size. The soft dot takes a
 * separate route and never reaches `iconShape` from there.
 */
#include "scenes/icons/GameIcons.h"

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextureCanvas.h"

namespace dl {
namespace {

using C = TextureCanvas;

// Shapes in -1..1 across the image, y up.
float iconShape(Icon icon, Vec2 p) {
    constexpr float kPi = 3.14159265f;
    switch (icon) {
        case Icon::Coin:
            return C::unite(C::ring(p, {0, 0}, 0.82f, 0.16f), C::circle(p, {0, 0}, 0.55f));
        case Icon::Star:
            return C::star(p, {0, 0}, 0.9f, 0.4f, 5);
        case Icon::Share: {
            const Vec2 from{-0.5f, 0.f}, up{0.48f, 0.55f}, down{0.48f, -0.55f};
            float dots = C::unite(C::circle(p, from, 0.24f),
                                  C::unite(C::circle(p, up, 0.24f), C::circle(p, down, 0.24f)));
            float lines = C::unite(C::segment(p, from, up, 0.1f), C::segment(p, from, down, 0.1f));
            return C::unite(dots, lines);
        }
        case Icon::Heart:
            // The triangle's upper corners lie on the outlines of the discs: at y = 0.12 the right
            // disc reaches x = 0.38 + sqrt(0.42² - 0.13²), about 0.78. Moving or resizing a disc
            // without the triangle leaves a notch or a bump there.
            return C::unite(
                C::unite(C::circle(p, {-0.38f, 0.25f}, 0.42f), C::circle(p, {0.38f, 0.25f}, 0.42f)),
                C::triangle(p, {-0.78f, 0.12f}, {0.78f, 0.12f}, {0.f, -0.8f}));
        case Icon::Magnet: {
            // Boxes are given by centre and half extents, so this one removes y = 0.05 to 1.15,
            // the ring's upper half. The ring's band covers 0.38 to 0.72 from its centre, the same
            // x range as each leg, and the legs start at y = 0 to overlap the arc slightly.
            float arc = C::subtract(C::ring(p, {0, 0.05f}, 0.55f, 0.34f),
                                    C::box(p, {0, 0.6f}, {1.f, 0.55f}));
            float legs = C::unite(C::box(p, {-0.55f, 0.3f}, {0.17f, 0.3f}),
                                  C::box(p, {0.55f, 0.3f}, {0.17f, 0.3f}));
            return C::unite(arc, legs);
        }
        case Icon::Multiplier: {
            float x = C::unite(C::segment(p, {-0.8f, -0.4f}, {-0.2f, 0.3f}, 0.18f),
                               C::segment(p, {-0.8f, 0.3f}, {-0.2f, -0.4f}, 0.18f));
            // The box opens the ring at its lower left, leaving the hook of the digit; the two
            // segments share the point (0.15, -0.5), so slope and base join.
            float two = C::unite(C::subtract(C::ring(p, {0.45f, 0.25f}, 0.28f, 0.18f),
                                             C::box(p, {0.2f, 0.05f}, {0.25f, 0.25f})),
                                 C::unite(C::segment(p, {0.7f, 0.15f}, {0.15f, -0.5f}, 0.18f),
                                          C::segment(p, {0.15f, -0.5f}, {0.8f, -0.5f}, 0.18f)));
            return C::unite(x, two);
        }
        case Icon::Jetpack:
            return C::unite(
                C::unite(C::box(p, {-0.3f, 0.1f}, {0.22f, 0.55f}, 0.15f),
                         C::box(p, {0.3f, 0.1f}, {0.22f, 0.55f}, 0.15f)),
                C::unite(C::triangle(p, {-0.5f, -0.5f}, {-0.1f, -0.5f}, {-0.3f, -0.95f}),
                         C::triangle(p, {0.1f, -0.5f}, {0.5f, -0.5f}, {0.3f, -0.95f})));
        case Icon::Shoe:
            return C::unite(C::box(p, {0.05f, -0.35f}, {0.75f, 0.2f}, 0.12f),
                            C::box(p, {-0.35f, 0.15f}, {0.32f, 0.45f}, 0.12f));
        case Icon::Pause:
            return C::unite(C::box(p, {-0.32f, 0}, {0.18f, 0.65f}, 0.05f),
                            C::box(p, {0.32f, 0}, {0.18f, 0.65f}, 0.05f));
        case Icon::Play:
            return C::triangle(p, {-0.5f, 0.7f}, {-0.5f, -0.7f}, {0.75f, 0.f});
        case Icon::Home:
            // Roof and walls meet at y = 0.05. The door reaches down to -0.87, just past the
            // walls' bottom at -0.85, so no thin sill remains under it.
            return C::unite(C::triangle(p, {-0.85f, 0.05f}, {0.85f, 0.05f}, {0.f, 0.8f}),
                            C::subtract(C::box(p, {0, -0.4f}, {0.55f, 0.45f}),
                                        C::box(p, {0, -0.55f}, {0.17f, 0.32f})));
        case Icon::Restart: {
            // The triangle cuts a wedge from about 6° to 45°; its far side at x = 1 lies beyond
            // the ring's outer radius of 0.7, so the gap goes right through.
            float arc = C::subtract(C::ring(p, {0, 0}, 0.6f, 0.2f),
                                    C::triangle(p, {0, 0}, {1.f, 1.f}, {1.f, 0.1f}));
            return C::unite(arc, C::triangle(p, {0.35f, 0.25f}, {0.95f, 0.25f}, {0.65f, -0.15f}));
        }
        case Icon::Close:
            return C::unite(C::segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.26f),
                            C::segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.26f));
        case Icon::Check:
            return C::unite(C::segment(p, {-0.65f, 0.f}, {-0.2f, -0.5f}, 0.26f),
                            C::segment(p, {-0.2f, -0.5f}, {0.7f, 0.55f}, 0.26f));
        case Icon::Lock:
            return C::unite(C::box(p, {0, -0.3f}, {0.6f, 0.45f}, 0.08f),
                            C::subtract(C::ring(p, {0, 0.2f}, 0.38f, 0.16f),
                                        C::box(p, {0, -0.2f}, {1.f, 0.4f})));
        case Icon::SoundOn:
        case Icon::SoundOff: {
            float speaker = C::unite(C::box(p, {-0.6f, 0}, {0.18f, 0.22f}),
                                     C::triangle(p, {-0.5f, 0.f}, {0.05f, 0.6f}, {0.05f, -0.6f}));
            // The box covers x = -0.85 to 0.05, which removes the left half of both rings and
            // leaves arcs that open from the speaker. The muted icon replaces them with a cross.
            float waves = C::subtract(
                C::unite(C::ring(p, {0.05f, 0}, 0.4f, 0.1f), C::ring(p, {0.05f, 0}, 0.7f, 0.1f)),
                C::box(p, {-0.4f, 0}, {0.45f, 1.f}));
            if (icon == Icon::SoundOn) return C::unite(speaker, waves);
            return C::unite(speaker,
                            C::unite(C::segment(p, {0.3f, -0.35f}, {0.85f, 0.35f}, 0.14f),
                                     C::segment(p, {0.3f, 0.35f}, {0.85f, -0.35f}, 0.14f)));
        }
        case Icon::ArrowRight:
            return C::arrow(p, 0.f);
        case Icon::ArrowUp:
            // Angles are in radians, counter-clockwise from the right.
            return C::arrow(p, kPi * 0.5f);
        case Icon::ArrowLeft:
            return C::arrow(p, kPi);
        case Icon::ArrowDown:
            return C::arrow(p, -kPi * 0.5f);
        case Icon::Circle:
            return C::circle(p, {0, 0}, 0.92f);
        case Icon::Ring:
            return C::ring(p, {0, 0}, 0.8f, 0.18f);
        case Icon::SoftDot:
            return 0.f;  // painted separately
    }
    // Reached only by a value outside the cases above. Without a `default`, compilers that check
    // enum switches can report an icon added without a shape.
    return 1.f;
}

}  // namespace

std::shared_ptr<Texture> GameIcons::icon(Icon icon, int size) {
    if (icon == Icon::SoftDot) return ProceduralTextures::softDot(size);
    // `icon` is captured by value, so the function does not depend on this call's parameter
    // staying alive.
    return ProceduralTextures::symbol([icon](Vec2 p) { return iconShape(icon, p); }, size);
}

}  // namespace dl
