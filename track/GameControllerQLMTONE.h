#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "track/Worlds.h"

// The parameterless notice of a change of the game's state.
using GAMESTATE = dl::Event<>;

// The run controller, on the object tagged "GameController" of the run scene. It streams the
// track (a segment every 55 units of progress, alternating worlds on a timer) and owns the
// spawners that put obstacles, power-ups, coins, the thrown weapon and break effects ahead of
// the runner.
class GameControllerQLMTONE : public dl::Behaviour {
  public:
    GameControllerQLMTONE();

    Worlds currentWorld = Worlds::world1;
    inline static dl::Ref<GameControllerQLMTONE> Static;
    std::vector<dl::Template> powerUps;
    std::vector<dl::Template> coins;
    std::vector<dl::Template> coins_FlyMode;
    std::vector<dl::Template> obstacles_Tutorials;
    dl::ObjectRef PlayerPosition;
    dl::Template shuriken;
    dl::Template brokenBarrel;
    dl::Template brokenPot;
    // The hand-placed opening stretch: it goes 10 s after the controller is enabled, or later,
    // once the runner has left it.
    dl::ObjectRef StartingWorldGroup;
    inline static GAMESTATE onGameStateChange;
    inline static dl::GameEvent ShowADD;
    std::vector<float> lanePositions;
    // Distance in z between consecutive segment origins.
    float NewWayDistance = 0.f;
    bool isStopCreateNewWay = true;
    // While set, the obstacle generator and the runner's physics step stand still.
    bool isGamePaused = false;
    int CoinMultipler = 0;
    dl::Ref<dl::Transform> playerTransform;
    // Where the runner's progress is counted from: its starting z, then 55 more at each segment.
    float lastPlayerPosition = 0.f;
    dl::Ref<dl::Transform> mainCameraTrans;
    std::vector<dl::Template> World1;
    std::vector<dl::Template> World2;
    // Every flight coin made, for removal when the flight ends (entries are kept).
    std::vector<dl::ObjectRef> upCoins;
    bool stopObsticalIns = false;
    float flyCointTicks = 51.f;
    int countShuriken = 0;
    int newPowerUp = 1;
    std::vector<dl::Ref<dl::Component>> barrel_ChildObj;
    std::vector<dl::Ref<dl::Component>> pot_ChildObj;
    dl::ObjectRef barrel;
    dl::ObjectRef pot;
    int coin_Index = 0;
    int newCoins = 1;
    // The first clone is segment 2: the scene itself covers the track before it.
    int newWay_Index = 2;
    int selectedGroundIndex = 0;
    dl::ObjectRef CreatedObj;

    void CreateNewWay();
    void ChangeWorld();
    void DestroyStartingWorld();
    void ON_GAME_Start();
    void ONGameEnd();
    void ON_GAME_END();
    void GenerateObstacles();
    void GeneratePowerUps();
    void GenerateCoins();
    void GenerateCoins_FlyMode();
    void GenerateWeapon();
    void GenerateBrokenBarrel();
    void GenerateBrokenPots();
    void onDestoryUPCoinsCall(const void* sender, const dl::EventArgs& args);

  protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;

  private:
    // The runner has not reached the first streamed segment yet.
    bool runnerOnStartingWorld() const;
};
