/*
 * Gathers the recipes of both worlds, the obstacles, coins, power-ups and effects into one
 * WorldContent. makeWorldContent builds a single kit and hands it to the factories, so their
 * templates share its materials and meshes. worldContentFor puts a cache in front of it, keyed by
 * the tuning.
 */
#include "scenes/world/WorldContent.h"

#include <memory>
#include <vector>

#include "scenes/world/CityWorld.h"
#include "scenes/world/CoinTemplates.h"
#include "scenes/world/EffectTemplates.h"
#include "scenes/world/ObstacleGroups.h"
#include "scenes/world/PowerUpTemplates.h"
#include "scenes/world/TempleWorld.h"

namespace dl {

// At the start of a run the runner covers about 20 units a second and at top speed about
// 40, so groups 45 units apart leave a second or more between them.
RunTuning RunTuning::normal() {
    return {55.f, 60.f, 45.f};
}

RunTuning RunTuning::training() {
    return {55.f, 90.f, 75.f};
}

const WorldContent& worldContentFor(const RunTuning& tuning) {
    struct Kept {
        RunTuning tuning;
        // Held by pointer so that the content stays in place when the vector grows; references
        // returned earlier remain valid.
        std::unique_ptr<const WorldContent> content;
    };
    static std::vector<Kept> kept;
    // The distances are compared exactly, so the slightest difference in one of them builds and
    // keeps another set.
    for (const Kept& k : kept)
        if (k.tuning.NewWayDistance == tuning.NewWayDistance &&
            k.tuning.FirstDistance == tuning.FirstDistance &&
            k.tuning.DistanceBetweenObstacles == tuning.DistanceBetweenObstacles)
            return *k.content;
    kept.push_back({tuning, std::make_unique<const WorldContent>(makeWorldContent(tuning))});
    return *kept.back().content;
}

WorldContent makeWorldContent(const RunTuning& tuning) {
    WorldKitPtr kit = makeWorldKit();
    WorldContent content;
    content.World1 = TempleWorld::segments(kit, tuning.NewWayDistance);
    content.World2 = CityWorld::segments(kit, tuning.NewWayDistance);
    content.startingWorld = TempleWorld::startingStretch(kit, tuning.NewWayDistance);
    content.cityStartingWorld = CityWorld::startingStretch(kit, tuning.NewWayDistance);
    content.obstaclesGroup = ObstacleGroups::makeAll(makeObstacleKit(kit));
    content.coins = CoinTemplates::groups(kit);
    content.coins_FlyMode = CoinTemplates::flightLines(kit);
    content.powerUps = PowerUpTemplates::all(kit);
    // Relies on the line above having run and on PowerUpTemplates::all putting the box last.
    content.randomPowerUpBox = content.powerUps.back();
    content.brokenBarrel = EffectTemplates::brokenBarrel(kit);
    content.brokenPot = EffectTemplates::brokenPot(kit);
    content.shuriken = EffectTemplates::shuriken(kit);
    content.world1Look = TempleWorld::look();
    content.world2Look = CityWorld::look();
    content.cityDayLook = CityWorld::dayLook();
    // The same material object that the kit holds, not a copy, so a change made through either
    // pointer shows in both.
    content.obstacleMaterial = kit->obstacles;
    return content;
}

}  // namespace dl
