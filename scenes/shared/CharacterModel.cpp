/*
 * Builds blocky, posable figures from primitives and the small texture that colours them. Each
 * primitive becomes a Piece with a palette slot; partMesh points all its vertices at that slot's
 * cell and merges the pieces into one mesh per joint. buildCharacterModel then hangs those meshes
 * on a tree of objects that an animator can turn. Colour lives only in the texture and shape only
 * in the meshes, and the numbering of PaletteSlot is what ties the two together.
 */
#include "scenes/shared/CharacterModel.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/shared/RigPose.h"

namespace dl {
namespace {

// Has to equal the number of PaletteSlot values and of cells in makePaletteTexture, since it is
// both the texture's width and the divisor in slotUv.
constexpr int kSlots = 8;

// Adding a half aims at the middle of a cell and not at the border between two. Shirt is slot 2,
// so u is 2.5 / 8 = 0.3125, inside the cell from 0.25 to 0.375.
Vec2 slotUv(PaletteSlot slot) {
    return {(static_cast<float>(slot) + 0.5f) / kSlots, 0.5f};
}

// The tables below fill this by position, so the order of the fields matters: mesh, position,
// rotation in degrees, scale, slot.
struct Piece {
    Mesh mesh;
    Vec3 position{0.f};
    Vec3 euler{0.f};
    Vec3 scale{1.f};
    PaletteSlot slot = PaletteSlot::Skin;
};

// One part's mesh with every vertex on its palette cell.
MeshPtr partMesh(std::vector<Piece> pieces) {
    MeshBuilder builder;
    for (Piece& p : pieces) {
        // Replaces the primitive's own texture coordinates. With all vertices on one point, the
        // whole piece takes a single flat colour.
        for (Vec2& uv : p.mesh.uvs) uv = slotUv(p.slot);
        builder.add(p.mesh, p.position, p.euler, p.scale);
    }
    return std::move(builder).share();
}

// A null mesh gives a bare joint: it has a transform to pose but no renderer, and the material
// goes unused.
SceneObject& part(const std::string& name, SceneObject& parent, const Vec3& at, MeshPtr mesh,
                  const MaterialPtr& material) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    if (mesh) o.addComponent<MeshRenderer>(std::move(mesh), material);
    return o;
}

// Positions are in the head's space, where the skull is a sphere of radius 0.19 centred at y 0.2.
// The pieces are added to the head's mesh, so they turn with it and need no object of their own.
std::vector<Piece> hairPieces(HairStyle style) {
    using S = PaletteSlot;
    switch (style) {
        case HairStyle::Cap:
            return {{Primitives::sphere(0.2f, 6, 12),
                     {0.f, 0.27f, -0.02f},
                     {},
                     {1.f, 0.6f, 1.05f},
                     S::Hair},
                    {Primitives::box({0.3f, 0.04f, 0.18f}),
                     {0.f, 0.3f, 0.2f},
                     {8.f, 0.f, 0.f},
                     Vec3(1.f),
                     S::Accent}};
        case HairStyle::Hat:
            return {
                {Primitives::cylinder(0.32f, 0.04f, 16),
                 {0.f, 0.33f, 0.f},
                 {},
                 Vec3(1.f),
                 S::Accent},
                {Primitives::cylinder(0.19f, 0.2f, 14), {0.f, 0.44f, 0.f}, {}, Vec3(1.f), S::Hair}};
        case HairStyle::Spikes: {
            std::vector<Piece> spikes;
            for (int i = 0; i < 5; ++i) {
                // Fans the cones evenly from side to side: -40, -20, 0, 20 and 40 degrees for i
                // from 0 to 4.
                float a = -40.f + 20.f * static_cast<float>(i);
                spikes.push_back({Primitives::cone(0.07f, 0.22f, 6),
                                  {0.f, 0.34f, -0.05f},
                                  {-25.f, 0.f, a},
                                  Vec3(1.f),
                                  S::Hair});
            }
            spikes.push_back({Primitives::sphere(0.2f, 6, 12),
                              {0.f, 0.25f, -0.03f},
                              {},
                              {1.f, 0.6f, 1.f},
                              S::Hair});
            return spikes;
        }
        case HairStyle::Hood:
            // The hood is larger than the skull, so it is pushed back by 0.05 to leave the eyes
            // showing. At an eye's x of 0.07 its surface reaches z of about 0.18, just short of
            // the eye's front at 0.19; centred at z 0 it would reach about 0.23 and cover the
            // eyes.
            return {{Primitives::sphere(0.24f, 8, 14),
                     {0.f, 0.21f, -0.05f},
                     {},
                     {1.f, 1.f, 1.f},
                     S::Shirt},
                    {Primitives::box({0.34f, 0.1f, 0.1f}),
                     {0.f, 0.02f, -0.12f},
                     {},
                     Vec3(1.f),
                     S::Trim}};
        case HairStyle::Mohawk:
            // The crest spans y 0.30 to 0.46 and the skull ends at 0.39, so its lower part is sunk
            // in the head and leaves no gap.
            return {{Primitives::box({0.07f, 0.16f, 0.36f}),
                     {0.f, 0.38f, -0.02f},
                     {},
                     Vec3(1.f),
                     S::Hair},
                    {Primitives::sphere(0.2f, 6, 12),
                     {0.f, 0.22f, -0.03f},
                     {},
                     {1.f, 0.55f, 1.f},
                     S::Skin}};
        case HairStyle::Band:
            return {{Primitives::sphere(0.2f, 6, 12),
                     {0.f, 0.26f, -0.03f},
                     {},
                     {1.f, 0.65f, 1.05f},
                     S::Hair},
                    {Primitives::cylinder(0.205f, 0.06f, 14),
                     {0.f, 0.26f, 0.f},
                     {},
                     Vec3(1.f),
                     S::Accent},
                    {Primitives::box({0.05f, 0.2f, 0.03f}),
                     {0.06f, 0.2f, -0.21f},
                     {0.f, 0.f, 20.f},
                     Vec3(1.f),
                     S::Accent}};
    }
    // A style without a case adds nothing, which leaves the bare head.
    return {};
}

struct FigureMeshes {
    MeshPtr torso, head, armL, armR, thighL, thighR, shinL, shinR;
};

// Bulk widens and deepens the torso and thickens the limbs but leaves the heights alone, so joints
// keep their vertical places for any build. The head, hands and shoes ignore it.
FigureMeshes figureMeshes(const CharacterBuild& b) {
    using S = PaletteSlot;
    const float w = b.bulk;
    FigureMeshes m;
    // The belt is slightly larger than the shirt (0.52 against 0.5) so that it stands out instead
    // of sharing a surface. The chest badge's z grows with the bulk, which keeps it on the front
    // of a wider torso.
    m.torso = partMesh(
        {{Primitives::box({0.5f * w, 0.62f, 0.3f * w}), {0.f, 0.33f, 0.f}, {}, Vec3(1.f), S::Shirt},
         {Primitives::box({0.52f * w, 0.08f, 0.32f * w}),
          {0.f, 0.06f, 0.f},
          {},
          Vec3(1.f),
          S::Trim},
         {Primitives::box({0.46f * w, 0.2f, 0.28f * w}),
          {0.f, -0.04f, 0.f},
          {},
          Vec3(1.f),
          S::Pants},
         {Primitives::box({0.14f, 0.14f, 0.03f}),
          {0.f, 0.42f, 0.16f * w},
          {},
          Vec3(1.f),
          S::Accent}});
    std::vector<Piece> head{
        {Primitives::cylinder(0.07f, 0.12f, 8), {0.f, 0.03f, 0.f}, {}, Vec3(1.f), S::Skin},
        {Primitives::sphere(0.19f, 8, 14), {0.f, 0.2f, 0.f}, {}, Vec3(1.f), S::Skin},
        {Primitives::box({0.05f, 0.06f, 0.02f}), {-0.07f, 0.22f, 0.18f}, {}, Vec3(1.f), S::Eyes},
        {Primitives::box({0.05f, 0.06f, 0.02f}), {0.07f, 0.22f, 0.18f}, {}, Vec3(1.f), S::Eyes}};
    for (Piece& p : hairPieces(b.hair)) head.push_back(std::move(p));
    m.head = partMesh(std::move(head));
    // The whole arm is one mesh hanging from the shoulder at y 0, so it swings as a unit with no
    // elbow to bend.
    auto arm = [&] {
        return partMesh(
            {{Primitives::capsule(0.08f * w, 0.4f, 10),
              {0.f, -0.17f, 0.f},
              {},
              Vec3(1.f),
              S::Shirt},
             {Primitives::capsule(0.065f * w, 0.36f, 10),
              {0.f, -0.45f, 0.f},
              {},
              Vec3(1.f),
              S::Skin},
             {Primitives::sphere(0.08f, 6, 8), {0.f, -0.65f, 0.f}, {}, Vec3(1.f), S::Skin}});
    };
    // Thigh and shin hang from the hip and the knee; the shoe sits on the shin.
    auto thigh = [&] {
        return partMesh({{Primitives::capsule(0.1f * w, 0.47f, 10),
                          {0.f, -0.22f, 0.f},
                          {},
                          Vec3(1.f),
                          S::Pants}});
    };
    // The sole's underside is 0.5 below the knee (0.485 plus half of 0.03). The feet meet the
    // figure's origin when rig::kHipHeight equals rig::kThighLength plus that 0.5, so changing the
    // shin's length affects the stance.
    auto shin = [&] {
        return partMesh({{Primitives::capsule(0.095f * w, 0.42f, 10),
                          {0.f, -0.2f, 0.f},
                          {},
                          Vec3(1.f),
                          S::Pants},
                         {Primitives::box({0.17f, 0.12f, 0.32f}),
                          {0.f, -0.43f, 0.06f},
                          {},
                          Vec3(1.f),
                          S::Shoes},
                         {Primitives::box({0.18f, 0.03f, 0.33f}),
                          {0.f, -0.485f, 0.06f},
                          {},
                          Vec3(1.f),
                          S::Trim}});
    };
    m.armL = arm();
    m.armR = arm();
    m.thighL = thigh();
    m.thighR = thigh();
    m.shinL = shin();
    m.shinR = shin();
    return m;
}

}  // namespace

TexturePtr makePaletteTexture(const CharacterPalette& palette) {
    auto texture = std::make_shared<Texture>(kSlots, 1);
    // The order here must be that of PaletteSlot, because slotUv turns the enum's number straight
    // into a cell.
    const Vec4 cells[kSlots] = {palette.skin,  palette.hair,  palette.shirt, palette.trim,
                                palette.pants, palette.shoes, palette.eyes,  palette.accent};
    for (int i = 0; i < kSlots; ++i) texture->setPixel(i, 0, cells[i]);
    // Each part samples one cell: no blending between neighbours.
    texture->filter = TextureFilter::Nearest;
    texture->wrap = TextureWrap::Clamp;
    // Smaller mip levels would average neighbouring cells, mixing skin with hair for instance, and
    // distant figures would change colour.
    texture->mipmaps = false;
    texture->name = "palette";
    return texture;
}

// The object names form the paths by which the joints are looked up, so renaming or regrouping a
// part breaks those lookups. The scale sits on the root and so also applies to whatever is later
// attached to a joint, such as the shoes and the jet pack.
SceneObject& buildCharacterModel(const std::string& name, SceneObject& parent,
                                 const CharacterBuild& build, const MaterialPtr& material) {
    const FigureMeshes m = figureMeshes(build);
    SceneObject& root = part(name, parent, Vec3(0.f), nullptr, material);
    root.transform().setLocalScale(Vec3(build.scale));
    // This joint is at the feet while Body is at the hips, so turning it tips the whole figure
    // about the ground.
    SceneObject& lean = part("Lean", root, Vec3(0.f), nullptr, material);
    SceneObject& body = part("Body", lean, {0.f, rig::kHipHeight, 0.f}, m.torso, material);
    part("Head", body, {0.f, 0.64f, 0.f}, m.head, material);
    // The shoulder follows the bulk so that the arms stay attached. At 1.4 it is at 0.434 and the
    // arm's inner side at 0.322, within the torso's edge at 0.35.
    const float shoulder = 0.31f * build.bulk;
    part("Arm.L", body, {-shoulder, 0.58f, 0.f}, m.armL, material);
    part("Arm.R", body, {shoulder, 0.58f, 0.f}, m.armR, material);
    const Vec3 knee{0.f, -rig::kThighLength, 0.f};
    SceneObject& legL = part("Leg.L", body, {-0.12f * build.bulk, 0.f, 0.f}, m.thighL, material);
    part("Shin.L", legL, knee, m.shinL, material);
    SceneObject& legR = part("Leg.R", body, {0.12f * build.bulk, 0.f, 0.f}, m.thighR, material);
    part("Shin.R", legR, knee, m.shinR, material);
    return root;
}

}  // namespace dl
