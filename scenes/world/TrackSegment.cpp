/*
 * Turns layered geometry into templates for pieces of track. A world fills a StretchLayers, finish
 * merges it into one mesh with a submesh and material per used layer, and make wraps the result in
 * a recipe whose clones share that mesh. opening does the same for the start of a run, asking its
 * callback for the look of the span it works out.
 */
#include "scenes/world/TrackSegment.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/world/ContentBits.h"
#include "track/groundDestroyer.h"

namespace dl {

StretchLook TrackSegment::finish(StretchLayers& layers, const std::vector<MaterialPtr>& materials) {
    MeshBuilder merged;
    StretchLook look;
    MeshBuilder* parts[StretchLayers::kCount] = {&layers.path, &layers.sides, &layers.scenery,
                                                 &layers.glowing, &layers.light};
    for (std::size_t i = 0; i < StretchLayers::kCount; ++i) {
        if (parts[i]->empty()) continue;
        // A new submesh starts only between used layers, which keeps submesh numbers and
        // look.materials in step: with three filled layers there are three of both.
        if (!look.materials.empty()) merged.nextSubmesh();
        merged.add(*parts[i]);
        look.materials.push_back(materials[i]);
    }
    look.mesh = std::move(merged).share();
    return look;
}

Mesh TrackSegment::ground(float x0, float x1, float z0, float z1, float tilesAcross, float tile) {
    // Rows along z are at most 5 units long: a 55-unit stretch gets 12.
    Mesh plane = Primitives::plane(x1 - x0, z1 - z0, 1, static_cast<int>((z1 - z0) / 5.f) + 1);
    Vec3 centre{(x0 + x1) / 2.f, 0.f, (z0 + z1) / 2.f};
    for (Vec3& p : plane.positions) p += centre;
    for (Vec2& uv : plane.uvs) uv *= Vec2(tilesAcross, (z1 - z0) / tile);
    plane.changed();
    return plane;
}

Template TrackSegment::make(std::string name, StretchLook look, float from, float to,
                            float colliderTo, bool streamed) {
    return Template(name, [name, look, from, to, colliderTo, streamed]() -> SceneObject& {
        SceneObject& root = SceneObject::create(name);
        root.setTag("Undefined");
        auto& renderer = root.addComponent<MeshRenderer>();
        renderer.setMesh(look.mesh);
        renderer.setSharedMaterials(look.materials);
        // The collider never ends before the look does, even if colliderTo is smaller than to.
        float end = std::max(to, colliderTo);
        content::solidBox(root, {kGroundWidth, 1.f, end - from}, {0.f, -0.5f, (from + end) / 2.f});
        if (streamed) root.addComponent<groundDestroyer>();
        return root;
    });
}

Template TrackSegment::opening(const std::function<StretchLook(float from, float to)>& look,
                               float length) {
    // For a length of 55 the look runs from -40 to 95, where a segment with its origin at 110
    // begins, and the collider runs on to 112.
    float from = -40.f, to = 2.f * length - startBeforeOrigin(length);
    return make("StartingWorld", look(from, to), from, to, 2.f * length + 2.f, false);
}

}  // namespace dl
