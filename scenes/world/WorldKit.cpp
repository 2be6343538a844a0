/*
 * Creates the materials, textures and small meshes that the templates share. Both entry points run
 * addScenery for the materials; makeSceneryKit stops there, while makeWorldKit goes on to the
 * badge, coin, halo, marker, debris, shuriken and shadow meshes. Most colours are baked into the
 * vertices, so many differently coloured shapes can share one white material. Ground textures are
 * deferred until something draws them.
 */
#include "scenes/world/WorldKit.h"

#include <functional>
#include <utility>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/world/Palette.h"

namespace dl {

namespace {

// Writes the name into the material it was given and returns the same pointer, so it can wrap a
// make call in one expression.
MaterialPtr named(MaterialPtr material, const char* name) {
    material->name = name;
    return material;
}

MaterialPtr textured(TexturePtr texture, const char* name) {
    return named(Material::make(Vec4(1.f), std::move(texture)), name);
}

// A square ground texture painted the first time anything draws it (a headless run never
// does): the picture `make` gives, made then. Its settings are a texture's defaults, as the
// ground textures' own are.
TexturePtr paintedWhenDrawn(int size, std::function<TexturePtr()> make) {
    // Only the pixels are copied across, so the size passed here must equal the size make paints
    // at, as with 128 and bricks(..., 128).
    return Texture::deferred(
        size, size, [make = std::move(make)](Texture& out) { out.pixels() = make()->pixels(); });
}

// Common setup for see-through looks: unlit and visible from both sides. Without a texture the
// colour comes from the vertices.
MaterialPtr blended(BlendMode mode, const char* name, TexturePtr texture = nullptr) {
    auto material = named(Material::make(Vec4(1.f), std::move(texture)), name);
    material->blend = mode;
    material->unlit = true;
    material->doubleSided = true;
    return material;
}

// Ring and disc are both turned 90 degrees about x so that the coin stands upright. The disc's
// radius, 0.36, is larger than the ring's inner radius of 0.33, so its edge is buried in the ring.
MeshPtr coinMesh() {
    MeshBuilder b;
    b.add(Primitives::torus(0.42f, 0.09f, 20, 6), Vec3(0.f), Vec3(90.f, 0.f, 0.f), Vec3(1.f),
          palette::kGold);
    b.add(Primitives::cylinder(0.36f, 0.08f, 16), Vec3(0.f), Vec3(90.f, 0.f, 0.f), Vec3(1.f),
          palette::kGold * Vec4(1.f, 0.92f, 0.6f, 1.f));
    return std::move(b).share();
}

MeshPtr shurikenMesh() {
    MeshBuilder b;
    // Two bars at 45 and 135 degrees cross at the centre and give four points. The hub is 0.08
    // thick against their 0.05, so it stands out on both faces.
    for (float angle : {0.f, 90.f})
        b.add(Primitives::box({0.9f, 0.16f, 0.05f}), Vec3(0.f), Vec3(0.f, 0.f, angle + 45.f),
              Vec3(1.f), palette::kSteel);
    b.add(Primitives::cylinder(0.12f, 0.08f, 10), Vec3(0.f), Vec3(90.f, 0.f, 0.f), Vec3(1.f),
          palette::kIron);
    return std::move(b).share();
}

// A disc one unit across, so a scale put on it is the shadow's width directly.
MeshPtr flatSpot() {
    MeshBuilder b;
    b.add(Primitives::disc(0.5f, 16), Vec3(0.f), Vec3(0.f), Vec3(1.f), palette::kShadow);
    return std::move(b).share();
}

// The materials the scenery of both worlds draws with.
void addScenery(WorldKit* kit) {
    kit->props = named(Material::make(Vec4(1.f)), "props");
    kit->obstacles = named(Material::make(Vec4(1.f)), "obstacles");
    kit->glowing = named(Material::make(Vec4(1.f)), "glowing");
    kit->glowing->unlit = true;
    kit->additive = blended(BlendMode::Additive, "halo", GameIcons::icon(Icon::SoftDot, 64));
    kit->shadows = blended(BlendMode::Transparent, "shadows");
    // Has to come after blended, which switches double-sided drawing on.
    kit->shadows->doubleSided = false;
    kit->templePath = textured(
        paintedWhenDrawn(
            128,
            [] { return ProceduralTextures::bricks(palette::kStone, palette::kDarkStone, 128); }),
        "path");
    kit->templeGrass =
        textured(paintedWhenDrawn(64, [] { return ProceduralTextures::grass(64); }), "grass");
    kit->cityRoad =
        textured(paintedWhenDrawn(128, [] { return ProceduralTextures::road(128); }), "road");
    kit->citySidewalk =
        textured(paintedWhenDrawn(32,
                                  [] {
                                      return ProceduralTextures::checker(
                                          palette::kConcrete, {0.24f, 0.25f, 0.28f, 1.f}, 4, 32);
                                  }),
                 "sidewalk");
    kit->laneMarker = named(Material::make(Vec4(1.f)), "lane marker");
}

}  // namespace

// The coin, halo, badge and other mesh members are left as WorldKit's defaults here; templates
// that draw them need makeWorldKit.
WorldKitPtr makeSceneryKit() {
    auto kit = std::make_shared<WorldKit>();
    addScenery(kit.get());
    return kit;
}

WorldKitPtr makeWorldKit() {
    auto kit = std::make_shared<WorldKit>();
    addScenery(kit.get());
    // Unlike the ground textures, this label is painted at once, each time a full kit is made.
    kit->multiplierBadge =
        blended(BlendMode::Transparent, "x2 badge",
                ProceduralTextures::label("x2", palette::kGold, {0.3f, 0.1f, 0.f, 1.f}, 64));
    kit->coin = coinMesh();
    // The tint sits in the vertices, so halos of different colour and size can be drawn with the
    // one additive material.
    kit->halo = MeshBuilder()
                    .add(Primitives::quad(1.9f, 1.9f), Mat4(1.f), {1.f, 0.85f, 0.45f, 0.9f})
                    .share();
    kit->bigHalo = MeshBuilder()
                       .add(Primitives::quad(2.4f, 2.4f), Mat4(1.f), {0.55f, 0.6f, 0.75f, 0.6f})
                       .share();
    // A unit cube, so an object's scale gives the marker's size directly.
    kit->markerBox = std::make_shared<Mesh>(Primitives::box(Vec3(1.f)));
    kit->debris = std::make_shared<Mesh>(Primitives::box({0.35f, 0.3f, 0.12f}));
    kit->shuriken = shurikenMesh();
    kit->shadowSpot = flatSpot();
    return kit;
}

}  // namespace dl
