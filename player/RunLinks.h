#pragma once

// The runner's view of the other managers of the run scene. Each may be missing from a
// scene (a scene error): callers get null and skip the step instead of failing.

class GameControllerQLMTONE;
class IngameUiControlQLMTOne;
class ObstacleGeneratorQLMTone;
class PlayerEnemyController;
class ProgressBarQLMTone;
class SoundController;
class curverSetter;

namespace runlinks {

GameControllerQLMTONE* runController();
IngameUiControlQLMTOne* hud();
ProgressBarQLMTone* timerBars();
ObstacleGeneratorQLMTone* obstacleGenerator();
PlayerEnemyController* pursuer();
SoundController* sound();
// The world bend on the object tagged "GameController".
curverSetter* worldBend();
// Plays a named effect through the scene's sound service.
void playSound(const char* name);

}  // namespace runlinks
