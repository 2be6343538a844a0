#include "track/GameControllerQLMTONE.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "links/RunnerLink.h"
#include "links/SoundController.h"
#include "links/WeaponLink.h"
#include "persistence/PrefsKeys.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/curverSetter.h"
#include "track/groundDestroyer.h"

namespace {

// Segments are cloned one per this much forward progress of the runner. It must equal the
// segment length, RunTuning::NewWayDistance: a longer step lets the runner eat into the
// track's lead until it runs off the end, a shorter one keeps ever more segments alive ahead.
constexpr float kSegmentStep = 55.f;
// In segment lengths, where the streamed track begins: the first clone is segment 2, and the
// opening stretch holds the track before it.
constexpr float kStreamStart = 2.f;
// How often the opening stretch looks again whether the runner has left it.
constexpr float kStartingWorldRecheck = 1.f;
const dl::Quat kNoRotation = dl::fromEulerDegrees(dl::Vec3{0.f});

// Draws over all but the last template: a list of two always yields the first, a list of one
// yields its only template (the empty range gives 0).
int drawAllButLast(std::size_t count) {
    return dl::Random::range(0, static_cast<int>(count) - 1);
}

int drawAny(std::size_t count) {
    return dl::Random::range(0, static_cast<int>(count));
}

dl::Vec3 playerPosition() {
    return RunnerLink::thisPosition;
}

// The break effect appears 2 units ahead of the runner when the runner broke it (clearing
// the runner's flag), else where the thrown weapon hit; it lasts 1 s.
dl::SceneObject* placeBreakEffect(const dl::Template& effect, bool& brokenByRunner,
                                  const dl::Vec3& weaponHit) {
    dl::Vec3 at = weaponHit;
    if (brokenByRunner) {
        at = RunnerLink::thisPosition + dl::Vec3{0.f, 0.f, 2.f};
        brokenByRunner = false;
    }
    dl::SceneObject* clone = effect.clone();
    if (!clone) return nullptr;
    clone->transform().setPosition(at);
    dl::SceneObject::destroy(clone, 1.f);
    return clone;
}

}  // namespace

GameControllerQLMTONE::GameControllerQLMTONE() {
    registerMethod("ChangeWorld", &GameControllerQLMTONE::ChangeWorld);
    registerMethod("DestroyStartingWorld", &GameControllerQLMTONE::DestroyStartingWorld);
    registerMethod("GenerateObstacles", &GameControllerQLMTONE::GenerateObstacles);
    registerMethod("GeneratePowerUps", &GameControllerQLMTONE::GeneratePowerUps);
    registerMethod("GenerateCoins", &GameControllerQLMTONE::GenerateCoins);
}

void GameControllerQLMTONE::onEnable() {
    Static = this;
    CoinMultipler = dl::Prefs::getInt(PrefsKeys::k2XMultiplier, 0);
    if (dl::Camera* camera = dl::Camera::main()) mainCameraTrans = &camera->transform();
    dl::Physics::ignoreLayerCollision(dl::kDefaultLayer, dl::kIgnoreRaycastLayer);
    RunnerLink::DestroyUpCoins.add(this,
                                                 &GameControllerQLMTONE::onDestoryUPCoinsCall);
    invokeRepeating("ChangeWorld", 25.f, 15.f);
    invoke("DestroyStartingWorld", 10.f);
}

void GameControllerQLMTONE::onDisable() {
    cancelInvoke();
    RunnerLink::DestroyUpCoins.remove(this,
                                                    &GameControllerQLMTONE::onDestoryUPCoinsCall);
}

void GameControllerQLMTONE::onStart() {
    if (!PlayerPosition) return;  // scene error: no runner, no stream
    playerTransform = &PlayerPosition->transform();
    lastPlayerPosition = playerTransform->position().z;
}

// The reference advances by the step instead of jumping to where the runner stands: a reset
// would drop the overshoot of every crossing frame, and with segments 55 apart the track's lead
// over the runner would shrink by it each time until a long run ran off the end of the track.
void GameControllerQLMTONE::onFrame() {
    if (!playerTransform) return;
    float z = playerTransform->position().z;
    if (z - lastPlayerPosition > kSegmentStep) {
        CreateNewWay();
        lastPlayerPosition += kSegmentStep;
    }
}

void GameControllerQLMTONE::CreateNewWay() {
    if (World1.empty()) return;
    const std::vector<dl::Template>& world = currentWorld == Worlds::world2 ? World2 : World1;
    if (world.empty()) return;  // an empty second world pauses the stream instead of crashing
    selectedGroundIndex = drawAllButLast(world.size());
    dl::SceneObject* segment = world[static_cast<std::size_t>(selectedGroundIndex)].clone();
    CreatedObj = segment;
    if (!segment) return;
    segment->transform().setPosition({0.f, 0.f, NewWayDistance * static_cast<float>(newWay_Index)});
    if (auto* remover = segment->getComponent<groundDestroyer>()) remover->canBeDestroyed = true;
    newWay_Index += 1;
}

void GameControllerQLMTONE::ChangeWorld() {
    currentWorld = currentWorld == Worlds::world1 ? Worlds::world2 : Worlds::world1;
}

// Due 10 s into the scene, but never from under the runner: one that crashed on the opening
// stretch and continues late in the offer still runs on it, so the stretch waits until the
// runner has reached the streamed track.
void GameControllerQLMTONE::DestroyStartingWorld() {
    if (!StartingWorldGroup) return;
    if (runnerOnStartingWorld()) {
        invoke("DestroyStartingWorld", kStartingWorldRecheck);
        return;
    }
    dl::SceneObject::destroy(StartingWorldGroup.get());
}

bool GameControllerQLMTONE::runnerOnStartingWorld() const {
    if (!playerTransform) return false;
    return playerTransform->position().z < NewWayDistance * kStreamStart;
}

// Earlier schedules are not cancelled: a second call without a crash in between runs every
// spawner twice as often.
void GameControllerQLMTONE::ON_GAME_Start() {
    invokeRepeating("GenerateObstacles", 2.f, 1.f);
    invokeRepeating("GeneratePowerUps", 20.f, 50.f);
    invokeRepeating("GenerateCoins", 2.f, 10.f);
    isStopCreateNewWay = true;
    stopObsticalIns = false;
}

// The world timer and the segment stream keep running after a crash.
void GameControllerQLMTONE::ONGameEnd() {
    if (SoundController* sound = runlinks::find<SoundController>()) {
        if (sound->bgSound) sound->bgSound->setEnabled(false);
        sound->playSoundFromName("GameOver");
    }
    cancelInvoke("GenerateObstacles");
    cancelInvoke("GeneratePowerUps");
    cancelInvoke("GenerateCoins");
    isStopCreateNewWay = false;
}

void GameControllerQLMTONE::ON_GAME_END() {
    cancelInvoke("DestroyStartingWorld");
    stopObsticalIns = true;
    if (ShowADD) ShowADD.raise(nullptr, dl::EventArgs{});
    if (curverSetter* bend = runlinks::onTagged<curverSetter>("GameController"))
        bend->setEnabled(false);
}

void GameControllerQLMTONE::GenerateObstacles() {
    if (stopObsticalIns) return;
    if (ObstacleGeneratorQLMTone* obstacles = runlinks::find<ObstacleGeneratorQLMTone>())
        obstacles->CreateNewObstacle();
}

void GameControllerQLMTONE::GenerateWeapon() {
    if (dl::Time::timeScale() != 1.f) return;
    dl::SceneObject* weapon =
        shuriken.clone(playerPosition() + dl::Vec3{0.f, 0.07f, 2.f}, kNoRotation);
    if (weapon) weapon->setName("shuriken" + std::to_string(countShuriken));
    countShuriken += 1;
}

// Each power-up lands further ahead than the last: 100, 200, 300 … units.
void GameControllerQLMTONE::GeneratePowerUps() {
    if (powerUps.empty()) return;
    const dl::Template& pick = powerUps[static_cast<std::size_t>(drawAny(powerUps.size()))];
    float z = playerPosition().z + 100.f * static_cast<float>(newPowerUp);
    dl::SceneObject* powerUp = pick.clone({0.f, 2.f, z}, kNoRotation);
    if (powerUp) powerUp->setName("powerUp" + std::to_string(newPowerUp));
    newPowerUp += 1;
}

// Each group lands 80 units further ahead than the last; the name's number wraps with the
// template count but the template itself is drawn at random.
void GameControllerQLMTONE::GenerateCoins() {
    if (coins.empty()) return;
    if (coin_Index >= static_cast<int>(coins.size())) coin_Index = 0;
    const dl::Template& pick = coins[static_cast<std::size_t>(drawAny(coins.size()))];
    float z = playerPosition().z + 80.f * static_cast<float>(newCoins);
    dl::SceneObject* group = pick.clone({0.f, 1.5f, z}, kNoRotation);
    if (group) group->setName("Coin " + std::to_string(coin_Index));
    coin_Index += 1;
    newCoins += 1;
}

// A high line of coins for the jet-pack flight: 11 plus the flight upgrade's extra coins,
// 80 units apart.
void GameControllerQLMTONE::GenerateCoins_FlyMode() {
    if (coins_FlyMode.empty()) return;
    for (int i = 1; i <= dl::Prefs::getInt(PrefsKeys::kFlyPowerIngame, 0) + 11; ++i) {
        const dl::Template& pick =
            coins_FlyMode[static_cast<std::size_t>(drawAllButLast(coins_FlyMode.size()))];
        float z = playerPosition().z + 80.f * static_cast<float>(i);
        if (dl::SceneObject* coin = pick.clone({0.f, 21.5f, z}, kNoRotation))
            upCoins.push_back(coin);
    }
}

void GameControllerQLMTONE::onDestoryUPCoinsCall(const void*, const dl::EventArgs&) {
    for (const dl::ObjectRef& coin : upCoins)
        if (coin) dl::SceneObject::destroy(coin.get());
}

void GameControllerQLMTONE::GenerateBrokenBarrel() {
    barrel = placeBreakEffect(brokenBarrel, RunnerLink::isBarrelBroken,
                              WeaponLink::brokenBarrrel);
}

void GameControllerQLMTONE::GenerateBrokenPots() {
    pot = placeBreakEffect(brokenPot, RunnerLink::isPotBroken,
                           WeaponLink::brokenPot);
}
