// The runner's contacts: coins, power-ups and their ends, barrels and pots, trampolines met
// sideways, obstacle crashes, and the respawn after a bought continue.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "links/SoundController.h"
#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"
#include "player/GroundBelow.h"
#include "player/MissionCounter.h"
#include "player/PlayerCamera.h"
#include "player/PlayerController_QLMTone.h"
#include "player/PlayerEnemyController.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

using Enemy = PlayerEnemyController::PlayerEnemyStates;

namespace {
constexpr float kBreakableResetSeconds = 5.f;
constexpr float kTrampolineRetouchSeconds = 0.1f;
constexpr float kJetPackClearDelay = 1.f;
constexpr float kRespawnDelay = 1.f;
constexpr float kRespawnSpeed = 10.f;
constexpr float kJetPackVolume = 0.5f;
// Looking for the road under a revived runner: a ray from inside its capsule reaches the
// ground below any crash height; else rays from above the road try every unit ahead of it
// over two segments' length.
constexpr float kInsideCapsule = 0.1f;
constexpr float kGroundReach = 12.f;
constexpr float kAboveRoad = 30.f;
constexpr float kRoadTolerance = 2.f;
constexpr float kRoadSearchAhead = 110.f;
constexpr float kRoadSearchStep = 1.f;

void showObject(const dl::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

void orderPursuer(Enemy order) {
    if (PlayerEnemyController* enemy = runlinks::find<PlayerEnemyController>())
        enemy->currentEnemyState = order;
}

// The timer bars hang on the overlay.
ProgressBarQLMTone* timerBars() {
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    return hud ? hud->progressBarScript.get() : nullptr;
}

void refillBar(dl::Ref<dl::Image> ProgressBarQLMTone::*bar) {
    if (ProgressBarQLMTone* bars = timerBars())
        if (dl::Image* image = (bars->*bar).get()) image->setFillAmount(1.f);
}

void raiseIfHandled(dl::GameEvent& event) {
    if (event) event.raise(nullptr, dl::EventArgs{});
}

// The coin effect and every effect below it.
void playWithChildren(dl::SceneObject& object) {
    for (dl::ParticleEffect* effect : object.getComponents<dl::ParticleEffect>()) effect->play();
    for (std::size_t i = 0; i < object.childCount(); ++i) playWithChildren(object.childObject(i));
}

// A crash lands the runner on one of three heights: ground level below 3, as it is up to 6,
// and 4.4 above.
float crashHeight(float y) {
    if (y < 3.f) return 1.28f;
    if (y < 6.f) return y;
    return 4.4f;
}
}  // namespace

// Tags are tested in a fixed order and the first match decides: a tag holding both "Coin"
// and "Magnet" is a coin.
void PlayerController_QLMTone::onTriggerEnter(dl::Collider& other) {
    dl::SceneObject& touched = other.object();
    if (touched.tagContains("Coin")) {
        pickUpCoin(touched);
    } else if (touched.tagContains("Magnet")) {
        pickUpMagnet(touched);
    } else if (touched.tagContains("Multiplier")) {
        pickUpMultiplier(touched);
    } else if (touched.tagContains("DoubleJump")) {
        // Trampolines act through the ground probe and controller contacts.
    } else if (touched.tagContains("JumpMode")) {
        pickUpJumpShoes(touched);
    } else if (touched.tagContains("FlyMode")) {
        pickUpJetPack(touched);
    } else if (touched.tagContains("Barrel")) {
        touchBreakable(touched, true);
    } else if (touched.tagContains("Pots")) {
        touchBreakable(touched, false);
    }
}

void PlayerController_QLMTone::pickUpCoin(dl::SceneObject& coin) {
    // The coin flies off and removes itself; it is not destroyed here.
    if (coinControl* flight = coin.getComponentInParent<coinControl>()) {
        flight->MoveToPlayer();
        if (isFlyModeIndicator)
            flight->moveToCoinTarget = true;
        else
            flight->moveToPlayer = true;
    }
    if (SoundController* sound = runlinks::find<SoundController>()) sound->playCoinSound();
    lowerMissionCounter(PrefsKeys::kMissionCoinsCount);
    Coin += 1;
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        hud->inGameCoinCount = Coin;
    if (coinParticle) playWithChildren(coinParticle->object());
}

void PlayerController_QLMTone::announcePowerUp(std::string_view banner) {
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    if (!hud) return;
    hud->ShowPowerIndicatorAnim();
    if (hud->powerUpIndicatorText) hud->powerUpIndicatorText->setText(std::string(banner));
}

void PlayerController_QLMTone::pickUpMagnet(dl::SceneObject& pickUp) {
    announcePowerUp("Magnet Power");
    showObject(powerObj_Magnet, true);
    runlinks::playSound("PickUp");
    lowerMissionCounter(PrefsKeys::kMissionMagnetPowerCount);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->magnetIndicator, true);
    isMagnetIndicator = true;
    raiseIfHandled(switchOnMagnetPower);
    coinControl::isONMagetPower = true;
    dl::SceneObject::destroy(&pickUp);
}

void PlayerController_QLMTone::pickUpMultiplier(dl::SceneObject& pickUp) {
    announcePowerUp(" Score Multiplier");
    runlinks::playSound("PickUp");
    lowerMissionCounter(PrefsKeys::kMission2XPowerCount);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>()) {
        showObject(hud->multiplierIndicator, true);
        hud->multiplierValue *= 2;  // a second pick-up while one runs doubles again
    }
    isMultiplierIndicator = true;
    dl::SceneObject::destroy(&pickUp);
    dl::Log::line("Get Starr");
    showObject(Starparticle, true);
}

void PlayerController_QLMTone::pickUpJumpShoes(dl::SceneObject& pickUp) {
    announcePowerUp("Jump Shoe");
    runlinks::playSound("PickUp");
    powerJump = true;
    lowerMissionCounter(PrefsKeys::kMissionJumpPowerCount);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->playerInJumpIndicator, true);
    isJumpModeIndicator = true;
    showObject(shoe1, true);
    showObject(shoe2, true);
    if (PlayerEnemyController* enemy = runlinks::find<PlayerEnemyController>())
        enemy->QuickHideEnemy();
    dl::SceneObject::destroy(&pickUp);
}

void PlayerController_QLMTone::pickUpJetPack(dl::SceneObject& pickUp) {
    announcePowerUp(" JetPack Power");
    CurrentState = PlayerStates::fly;  // the flight step takes over from the next step
    runlinks::playSound("PickUp");
    if (SoundController* sound = runlinks::find<SoundController>(); sound && sound->jetPackSound)
        sound->jetPackSound->setVolume(kJetPackVolume);
    showObject(powerObj_JetPack, true);
    lowerMissionCounter(PrefsKeys::kMissionFlyPowerCount);
    // What stands on the track now goes in a second; the spawner is held meanwhile, so
    // nothing new is placed while flying.
    for (dl::SceneObject* prop : dl::SceneObject::findAllWithTag("Destroy"))
        dl::SceneObject::destroy(prop, kJetPackClearDelay);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->playerInFlyIndicator, true);
    isFlyModeIndicator = true;
    trigger("JetPackJump");
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>()) {
        run->GenerateCoins_FlyMode();
        run->stopObsticalIns = true;
    }
    if (ObstacleGeneratorQLMTone* obstacles = runlinks::find<ObstacleGeneratorQLMTone>())
        obstacles->index = 0;
    if (PlayerEnemyController* enemy = runlinks::find<PlayerEnemyController>())
        enemy->QuickHideEnemy();
    dl::SceneObject::destroy(&pickUp);
    dl::Log::line("Is Flyyy");
    showObject(PForJet, false);
}

// Barrels and pots break whatever the runner's state, and each touch sets the pursuer
// chasing. hitCount touches that all fall within the reset windows end the run.
void PlayerController_QLMTone::touchBreakable(dl::SceneObject& breakable, bool barrel) {
    GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>();
    if (barrel) {
        lowerMissionCounter(PrefsKeys::kMissionDestroyBarrelCount);
        orderPursuer(Enemy::chasing);
        isBarrelBroken = true;
        if (run) run->GenerateBrokenBarrel();
    } else {
        isPotBroken = true;
        lowerMissionCounter(PrefsKeys::kMissionDestroyPotsCount);
        orderPursuer(Enemy::chasing);
        if (run) run->GenerateBrokenPots();
    }
    // One draw in three staggers to the right.
    trigger(dl::Random::range(-1, 2) < 0 ? "HitRight" : "HitLeft");
    runlinks::playSound("Pot");
    dl::Log::line(std::string(barrel ? "Barrel Count  " : "Pot Count  ") +
                  std::to_string(barrelPotTouche_Count));
    barrelPotTouche_Count += 1;
    if (barrelPotTouche_Count == hitCount) {
        orderPursuer(Enemy::attack);
        CurrentState = PlayerStates::PlayerDead;
        trigger("CrashBack");
        if (run) run->ONGameEnd();
        if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
            hud->ContinueScreen();
    }
    invoke("ResetBarrelPotCount", kBreakableResetSeconds);
    dl::SceneObject::destroy(&breakable);
}

void PlayerController_QLMTone::ResetBarrelPotCount() {
    orderPursuer(Enemy::Idle);
    barrelPotTouche_Count = 0;
}

void PlayerController_QLMTone::onControllerHit(const dl::ControllerHit& contact) {
    if (!contact.collider) return;
    dl::SceneObject& touched = contact.object();
    if (touched.tag().empty() || touched.tagContains("Undefined")) return;
    if (touched.tagContains("DoubleJump")) {
        // A trampoline met from the side or from above; retouches within 0.1 s are ignored.
        if (dl::Time::timeSinceLevelLoad() - lastTriggerJumpTime > kTrampolineRetouchSeconds)
            launchFromTrampoline(*contact.collider);
        return;
    }
    bool live = CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::fly ||
                CurrentState == PlayerStates::powerJump;
    if (touched.tagContains("Obstacle") && live && !animatorStateIs(Double_Jump)) crash();
}

void PlayerController_QLMTone::crash() {
    dl::Vec3 at = transform().position();
    transform().setPosition({at.x, crashHeight(at.y), at.z});
    die();
    dl::Log::line("Hit Faillll");
}

void PlayerController_QLMTone::die() {
    trigger("CrashBack");
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>()) run->ONGameEnd();
    CurrentState = PlayerStates::PlayerDead;
    endRun();
}

// What every fatal end shows: the continue offer, the pursuer's attack, the death effect.
void PlayerController_QLMTone::endRun() {
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        hud->ContinueScreen();
    orderPursuer(Enemy::attack);
    showObject(deathparticle, true);
}

void PlayerController_QLMTone::switchOffMagnet() {
    refillBar(&ProgressBarQLMTone::magnetProgressBar);
    coinControl::isONMagetPower = false;
    isMagnetIndicator = false;
    showObject(powerObj_Magnet, false);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->magnetIndicator, false);
    raiseIfHandled(switchOFFMagnetPower);
}

void PlayerController_QLMTone::switchOffMultiplier() {
    refillBar(&ProgressBarQLMTone::multiplierProgressBar);
    isMultiplierIndicator = false;
    dl::Log::line("Star Off");
    showObject(Starparticle, false);
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>()) {
        showObject(hud->multiplierIndicator, false);
        // Back to the upgraded base, not to 1.
        hud->multiplierValue = dl::Prefs::getInt(PrefsKeys::kMultiplierCountIngame, 1);
    }
}

void PlayerController_QLMTone::JetPackPowerReset() {
    if (PlayerCamera* camera = runlinks::find<PlayerCamera>())
        camera->currentCam = PlayerCamera::Cam::NormalCam;
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->playerInFlyIndicator, false);
    refillBar(&ProgressBarQLMTone::flyModeProgressBar);
    isFlyModeIndicator = false;
    trigger("JetPackLand");
    showObject(powerObj_JetPack, false);
    if (SoundController* sound = runlinks::find<SoundController>(); sound && sound->jetPackSound)
        sound->jetPackSound->setVolume(0.f);
    // Only a runner still flying lands; one that died in flight stays dead (the bar keeps
    // draining while the continue offer is open). The flight's yaw goes with the flight: the
    // runner lands facing straight ahead, not turned by the lane it flew in.
    if (CurrentState == PlayerStates::fly) {
        CurrentState = PlayerStates::PlayerAlive;
        transform().setEulerAngles(dl::Vec3{0.f});
    }
    speed = presentSpeed;
    if (ObstacleGeneratorQLMTone* obstacles = runlinks::find<ObstacleGeneratorQLMTone>())
        obstacles->ObjCount = 0;
    raiseIfHandled(DestroyUpCoins);
    dl::Log::line("Is Flyyy End");
    showObject(PForJet, true);
}

void PlayerController_QLMTone::PowerJumpReset() {
    powerJump = false;
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        showObject(hud->playerInJumpIndicator, false);
    refillBar(&ProgressBarQLMTone::jumpModeProgressbar);
    isJumpModeIndicator = false;
    showObject(shoe1, false);
    showObject(shoe2, false);
}

// The overlay checks the price against the wallet before calling this.
void PlayerController_QLMTone::RespwanPlayer() {
    destroy_Obsticals_Respwan.clear();
    for (dl::SceneObject* prop : dl::SceneObject::findAllWithTag("Destroy")) {
        destroy_Obsticals_Respwan.emplace_back(prop);
        dl::SceneObject::destroy(prop);
    }
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>()) {
        bankCoins(-static_cast<long long>(dl::roundToInt(hud->continueCoins)));
    }
    invoke("latePlayerAliveOnRespwan", kRespawnDelay);
    showObject(deathparticle, false);
}

// The runner resumes where it crashed, in its lane, with the ramp starting again from 10. The
// continue is a fresh start: side hits and barrel and pot touches counted before the end no
// longer count towards the next one (a pending reset would otherwise leave the runner a single
// blocked lane change or touch from another end, and another, dearer offer).
void PlayerController_QLMTone::latePlayerAliveOnRespwan() {
    standOnTrack();
    playeHurtCount = 0;
    barrelPotTouche_Count = 0;
    speed = kRespawnSpeed;
    if (SoundController* sound = runlinks::find<SoundController>(); sound && sound->bgSound)
        sound->bgSound->setEnabled(true);
    if (PlayerEnemyController* enemy = runlinks::find<PlayerEnemyController>())
        enemy->ResetToChase();
    trigger("Run");
    CurrentState = PlayerStates::PlayerAlive;
    if (curverSetter* bend = runlinks::onTagged<curverSetter>("GameController"))
        bend->setEnabled(true);
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>()) run->ON_GAME_Start();
    IngameUiControlQLMTOne::isGameEnd = false;
}

// A runner revived over no ground (it fell through a gap in the track) is put back on the
// road: the nearest road at or ahead of where it lies. Over ground it stays where it crashed.
void PlayerController_QLMTone::standOnTrack() {
    const dl::Vec3 at = transform().position();
    if (solidGroundBelow(at + dl::Vec3(0.f, kInsideCapsule, 0.f), kGroundReach)) return;
    for (float ahead = 0.f; ahead <= kRoadSearchAhead; ahead += kRoadSearchStep) {
        // Down to just below the road's top, well above a runner that fell out.
        const dl::Vec3 above{at.x, kAboveRoad, at.z + ahead};
        if (std::optional<float> drop = solidGroundBelow(above, kAboveRoad + kRoadTolerance)) {
            transform().setPosition({at.x, kAboveRoad - *drop, above.z});
            return;
        }
    }
}

void PlayerController_QLMTone::GameEnd() {
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>()) {
        showObject(hud->HUD, false);
        showObject(hud->GameEndMenuParent, true);
    }
}
