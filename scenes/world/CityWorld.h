#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "scenes/world/TrackSegment.h"
#include "scenes/world/WorldContent.h"
#include "scenes/world/WorldKit.h"

namespace dl {

// World 2: a city street between tall blocks with lit windows, lamp posts and neon signs, at
// night or by day.
class CityWorld {
  public:
    // Three segments and the spare at the end of the list.
    static std::vector<Template> segments(const WorldKitPtr& kit, float length);
    // The opening stretch of a run that starts in the city, as the temple's (TempleWorld.h).
    static Template startingStretch(const WorldKitPtr& kit, float length);
    static WorldLook look();  // at night
    static WorldLook dayLook();

  private:
    static StretchLook stretch(const WorldKit& kit, float from, float to, int variant);
    static void addBuilding(StretchLayers& layers, float side, float z, float depth, int index,
                            int variant);
    static void addLampPost(StretchLayers& layers, float side, float z);
    static void addSign(StretchLayers& layers, float side, float z, float height, int index);
};

}  // namespace dl
