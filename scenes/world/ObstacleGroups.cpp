#include "scenes/world/ObstacleGroups.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/ObstaclePieces.h"
#include "track/Destroyer.h"
#include "track/obstacleWeight.h"

namespace dl {

namespace {

// The faint worn patch of road under a group that has no standing piece.
constexpr Vec4 kScuff{0.f, 0.f, 0.f, 0.12f};

// The static pieces first (drawn with the obstacles material), then their shadows (blended);
// pieces that move or break carry their own shadow.
struct GroupLook {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

GroupLook lookOf(const ObstacleKit& kit, const ObstacleLayout& layout) {
    MeshBuilder b;
    for (const Piece& piece : layout.pieces)
        if (ObstaclePieces::isStatic(piece.kind)) ObstaclePieces::addLook(b, piece);
    GroupLook look;
    if (!b.empty()) {
        look.materials.push_back(kit.world->obstacles);
        b.nextSubmesh();
    }
    bool anyShadow = false;
    for (const Piece& piece : layout.pieces) {
        if (!ObstaclePieces::isStatic(piece.kind)) continue;
        ObstaclePieces::addShadow(b, piece);
        anyShadow = true;
    }
    // A group of moving or breakable pieces only still needs something of its own to draw: its
    // Destroyer hears from the root's renderer when the group leaves the view.
    if (!anyShadow)
        b.add(Primitives::disc(0.5f, 24), {0.f, 0.02f, 0.f}, Vec3(0.f), {7.5f, 1.f, 1.2f}, kScuff);
    look.materials.push_back(kit.world->shadows);
    look.mesh = std::move(b).share();
    return look;
}

}  // namespace

Template ObstacleGroups::make(const ObstacleKitPtr& kit, const ObstacleLayout& layout) {
    GroupLook look = lookOf(*kit, layout);
    return Template(layout.name, [kit, layout, look]() -> SceneObject& {
        SceneObject& root = SceneObject::create(layout.name);
        root.setTag("Destroy");
        auto& renderer = root.addComponent<MeshRenderer>();
        renderer.setMesh(look.mesh);
        renderer.setSharedMaterials(look.materials);
        root.addComponent<Destroyer>();
        root.addComponent<obstacleWeight>();
        for (const Piece& piece : layout.pieces) ObstaclePieces::build(root, *kit, piece);
        return root;
    });
}

std::vector<Template> ObstacleGroups::makeAll(const ObstacleKitPtr& kit) {
    std::vector<Template> groups;
    for (const ObstacleLayout& layout : obstacleLayouts()) groups.push_back(make(kit, layout));
    return groups;
}

}  // namespace dl
