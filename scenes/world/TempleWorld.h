#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "scenes/world/TrackSegment.h"
#include "scenes/world/WorldContent.h"
#include "scenes/world/WorldKit.h"

namespace dl {

// World 1: a stone path through a forest, with broken pillars, arches and old statues.
class TempleWorld {
  public:
    // Three segments and the spare at the end of the list.
    static std::vector<Template> segments(const WorldKitPtr& kit, float length);
    // The opening stretch: from behind the runner's start up to the first streamed segment.
    static Template startingStretch(const WorldKitPtr& kit, float length);
    static WorldLook look();

  private:
    static StretchLook stretch(const WorldKit& kit, float from, float to, int variant);
    static void addTree(MeshBuilder& b, const Vec3& at, float size);
    static void addPillar(MeshBuilder& b, const Vec3& at, float height);
    static void addArch(MeshBuilder& b, float z);
    static void addStatue(MeshBuilder& b, const Vec3& at);
};

}  // namespace dl
