#include "scenes/world/ObstacleGroups.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/ObstaclePieces.h"
#include "track/Destroyer.h"
#include "track/obstacleWeight.h"

namespace dl {

namespace {

// The static pieces first (drawn with the props material), then the shadows (blended).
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
        look.materials.push_back(kit.world->props);
        b.nextSubmesh();
    }
    for (const Piece& piece : layout.pieces) ObstaclePieces::addShadow(b, piece);
    look.materials.push_back(kit.world->shadows);
    look.mesh = b.share();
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
