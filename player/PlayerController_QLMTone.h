#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "links/RunnerLink.h"

class PlayerObstacleCheck_QLMTone;

enum class PlayerStates {
    PlayerAlive = 0,
    PlayerDead = 1,  // turns into empty at the next physics step
    fly = 2,
    powerJump = 3,  // never entered, still accepted as a live state
    empty = 4,      // the character stands still until a respawn
    Tutorial = 5,
    Idle = 6,
};

// The runner of the run scene (tag "Player"). Movement runs in fixed physics steps only: the
// speed ramp and lane factors are per step, so they depend on the 0.02 s step. Contacts,
// pick-ups, power-up ends, death and respawn live here too. Its statics, power-up flags and the
// calls the timer bars and the overlay make are declared on RunnerLink, which the folders below
// this one reach.
class PlayerController_QLMTone : public RunnerLink {
  public:
    enum class PlayerLane { one = 0, two = 1, three = 2 };

    PlayerController_QLMTone();

    dl::Ref<dl::Animator> playerAnimator;
    float speed = 10.f;
    float TopSpeed = 10.f;
    float increaseSpeedTime = 0.f;  // ramp factor per physics step
    float jumpSpeed = 8.f;
    float gravity = 20.f;
    dl::Vec3 moveDirection{0.f};
    dl::Ref<dl::CharacterController> controller;
    float StandingHeight = 2.f;
    float DownHeight = 1.f;
    dl::Vec3 StandingPosition{0.f, 1.f, 0.f};
    dl::Vec3 DownPosistion{0.f, 0.5f, 0.f};
    int Coin = 0;
    dl::ObjectRef powerObj_JetPack, powerObj_Magnet, shoe1, shoe2, PForJet;
    dl::ObjectRef deathparticle, Starparticle;
    dl::Ref<dl::ParticleEffect> coinParticle;
    int hitCount = 0;
    dl::MaterialPtr playerMaterial;
    std::vector<dl::TexturePtr> playerTextures;
    std::vector<dl::ObjectRef> playerMesh;
    PlayerStates CurrentState = PlayerStates::PlayerAlive;
    std::int32_t runState, downStateValue2, downStateValue1, downStateValue3, Double_Jump;
    dl::Ref<dl::Transform> thisTranfrom;
    dl::Ref<PlayerObstacleCheck_QLMTone> ObstacleCheck;
    float presentSpeed = 0.f;
    float tilt = 0.f;  // flight yaw in degrees per unit of lane x
    float lastTimeColliderChange = 0.f;
    float flyHeight = 0.f;
    float flySpeed = 0.f;  // flight height factor per physics step
    std::vector<float> LanesPositions{-2.f, 0.f, 2.f};
    float laneShiftSpeed = 0.f;  // lane factor per physics step
    float targetLanePosition = 0.f;
    float lanePosition = 0.f;
    PlayerLane currentLane = PlayerLane::two;
    PlayerLane lastLane = PlayerLane::two;
    std::vector<dl::ObjectRef> destroy_Obsticals_Respwan;
    int barrelPotTouche_Count = 0;
    float lastTriggerJumpTime = 0.f;
    dl::RaycastHit hit;
    float lastDownAnimPlayTime = 0.f;
    int playeHurtCount = 0;

    // Movement (called by the physics step and the input).
    void isPlayerOnGround();
    void PlayerLaneChanging();
    void LeftSideMoving();
    void RightSideMoving();
    void Slide_Roll();
    void PlayJumpSound();

    // Power-up ends, called by the timer bars.
    void switchOffMagnet() override;
    void switchOffMultiplier() override;
    void JetPackPowerReset() override;
    void PowerJumpReset() override;

    void ResetBarrelPotCount();
    void ResetPlayerHurtCount();
    void RespwanPlayer() override;
    void latePlayerAliveOnRespwan();
    void GameEnd();

  protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(dl::Collider& other) override;
    void onTriggerLeave(dl::Collider& other) override {}
    void onControllerHit(const dl::ControllerHit& contact) override;

  private:
    // Creation.
    void chooseCharacter(int index);
    // Movement steps.
    void runningStep();
    void flightStep();
    void groundedStep();
    void launchJump();
    void applyCapsuleShape();
    bool animatorStateIs(std::int32_t hash) const;
    void trigger(std::string_view name);
    void moveForward();
    void launchFromTrampoline(dl::Collider& pad);
    // Lane changes and the side-hit rule.
    void sideMoving(bool left);
    bool sideBlocked(bool left) const;
    void sideHit(std::string_view triggerName);
    void changeLane(bool left);
    // Contacts.
    void pickUpCoin(dl::SceneObject& coin);
    void pickUpMagnet(dl::SceneObject& pickUp);
    void pickUpMultiplier(dl::SceneObject& pickUp);
    void pickUpJumpShoes(dl::SceneObject& pickUp);
    void pickUpJetPack(dl::SceneObject& pickUp);
    void touchBreakable(dl::SceneObject& breakable, bool barrel);
    void crash();
    // A fatal crash or fall: the runner goes down, the spawners stop and a continue is offered.
    void die();
    void endRun();
    void standOnTrack();
    void announcePowerUp(std::string_view banner);
};
