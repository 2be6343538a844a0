/*
 * Builds the object that runs the track, copying the world's templates and the tuning distances
 * into the run controller and the obstacle generator beside it. The player has to exist already,
 * as the controller keeps its address.
 */
#include "scenes/run/TrackRig.h"

#include "engine/core/SceneObject.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/curverSetter.h"

namespace dl {

GameControllerQLMTONE& buildTrack(const WorldContent& content, const RunTuning& tuning,
                                  SceneObject& player, const RunWorlds& worlds) {
    SceneObject& object = SceneObject::create("GameController");
    object.setTag("GameController");
    auto& run = object.addComponent<GameControllerQLMTONE>();
    run.World1 = content.World1;
    run.World2 = content.World2;
    run.powerUps = content.powerUps;
    run.coins = content.coins;
    run.coins_FlyMode = content.coins_FlyMode;
    run.shuriken = content.shuriken;
    run.brokenBarrel = content.brokenBarrel;
    run.brokenPot = content.brokenPot;
    run.PlayerPosition = &player;
    // The same kLaneX table fills the runner's LanesPositions, so the track and the runner agree
    // on where the lanes are.
    run.lanePositions.assign(kLaneX.begin(), kLaneX.end());
    run.NewWayDistance = tuning.NewWayDistance;
    run.currentWorld = worlds.first;
    // Two tests: the pointer may be null, and the template it points to may be empty. In either
    // case nothing is cloned and StartingWorldGroup keeps its initial value.
    if (worlds.startingStretch && *worlds.startingStretch)
        run.StartingWorldGroup = worlds.startingStretch->clone(Vec3(0.f));

    auto& obstacles = object.addComponent<ObstacleGeneratorQLMTone>();
    obstacles.obstaclesGroup = content.obstaclesGroup;
    obstacles.FirstDistance = tuning.FirstDistance;
    obstacles.DistanceBetweenObstacles = tuning.DistanceBetweenObstacles;

    object.addComponent<curverSetter>();
    return run;
}

}  // namespace dl
