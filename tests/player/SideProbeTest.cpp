/*
 * Tests the probes that look for obstacles beside the runner, and what a lane change into one
 * costs. The first tests place boxes with beside() and ask CheckLeftSide() or CheckRightSide()
 * directly. The SideHits tests go through LeftSideMoving() instead, where a blocked probe becomes
 * a hurt count and a second hit before the count resets ends the run. SetUp must have built the
 * runner before beside() is called, because positions are taken from the probe.
 */
#include "player/PlayerEnemyController.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "tests/player/RunnerFixture.h"
#include "tests/support/CaseNames.h"
#include "track/GameControllerQLMTONE.h"

using dl::Vec3;
using Lane = PlayerController_QLMTone::PlayerLane;
using Enemy = PlayerEnemyController::PlayerEnemyStates;

class SideProbe : public RunnerFixture {
  protected:
    void SetUp() override {
        addGround();
        addRunner();
        steps();
    }

    // A unit box beside the probe (at world x = 0, y = 1), its near face |x| - 0.5 away.
    dl::SceneObject& beside(const std::string& tag, float x, float z = 0.f) {
        return addBox(tag, probe->transform().position() + Vec3{x, 0.f, z});
    }
};

// The sign of x picks the side that is asked, and its size less 0.5 is the gap to the near face: 8
// leaves 7.5 and blocks, 9 leaves 8.5 and does not.
struct ReachCase {
    const char* what;
    const char* tag;
    float x;
    bool blocked;
};

class ProbeReach : public SideProbe, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ProbeReach, ObstaclesWithinEightUnitsBlock) {
    const ReachCase& c = GetParam();
    beside(c.tag, c.x);
    bool blocked = c.x < 0.f ? probe->CheckLeftSide() : probe->CheckRightSide();
    EXPECT_EQ(blocked, c.blocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbeReach,
                         ::testing::Values(ReachCase{"ObstacleNearLeft", "Obstacle", -2.f, true},
                                           ReachCase{"ObstacleLeftWithin", "Obstacle", -8.f,
                                                     true},  // face 7.5
                                           ReachCase{"ObstacleLeftBeyond", "Obstacle", -9.f, false},
                                           ReachCase{"ObstacleRightWithin", "Obstacle", 8.f, true},
                                           ReachCase{"ObstacleRightBeyond", "Obstacle", 9.f, false},
                                           ReachCase{"Cart", "RollingObstacleCart", -3.f, true},
                                           ReachCase{"Coin", "Coin", -3.f, false},
                                           ReachCase{"Wall", "Wall", 3.f, false}),
                         dl::test::byWhat);

// The probe judges the first collider it meets and does not search on: the coin at 2 hides the
// obstacle at 4, and on the right the obstacle at 2 blocks despite the coin behind it.
TEST_F(SideProbe, OnlyTheNearestColliderDecides) {
    beside("Coin", -2.f);
    beside("Obstacle", -4.f);
    EXPECT_FALSE(probe->CheckLeftSide());
    beside("Obstacle", 2.f);
    beside("Coin", 4.f);
    EXPECT_TRUE(probe->CheckRightSide());
}

// Both boxes span z 4.5 to 5.5 from the probe. The right ray is moved 5 ahead and meets its box,
// while the left one stays at the probe and misses.
TEST_F(SideProbe, OnlyTheRightRayIsOffset) {
    probe->charPositionOffset = {0.f, 0.f, 5.f};
    beside("Obstacle", 3.f, 5.f);
    beside("Obstacle", -3.f, 5.f);
    EXPECT_TRUE(probe->CheckRightSide());
    EXPECT_FALSE(probe->CheckLeftSide());
}

TEST_F(SideProbe, ProbesAlongWorldAxesWhateverTheFacing) {
    runner->transform().setEulerAngles({0.f, 90.f, 0.f});
    beside("Obstacle", -3.f);
    EXPECT_TRUE(probe->CheckLeftSide());
}

class SideHits : public SideProbe {
  protected:
    // The base SetUp comes first because it makes the runner. Triggers are cleared last, so
    // fired() reports what the test itself caused.
    void SetUp() override {
        SideProbe::SetUp();
        hud = &addHud();
        enemy = &addPursuer();
        addRunController();
        setState("Run");
        clearTriggers();
    }

    // The probe rides with the runner; the obstacle keeps pace beside it.
    void blockedSwipeLeft() {
        dl::SceneObject& wall = beside("Obstacle", -2.f);
        runner->LeftSideMoving();
        dl::SceneObject::destroy(&wall);
    }

    IngameUiControlQLMTOne* hud = nullptr;
    PlayerEnemyController* enemy = nullptr;
};

struct GapCase {
    float seconds;
    bool ended;
};

class BlockedSwipes : public SideHits, public ::testing::WithParamInterface<GapCase> {};

// The count resets 5 s after a hit. At 4 s the first hit still stands, so the second makes two and
// the run ends; at 6 s the second counts as a first again. In both cases the move is refused: same
// lane, no swipe sound, no mission count.
TEST_P(BlockedSwipes, SecondHitBeforeAResetEndsTheRun) {
    blockedSwipeLeft();
    EXPECT_EQ(runner->playeHurtCount, 1);
    EXPECT_TRUE(fired("LeftSideHit"));
    seconds(GetParam().seconds);
    blockedSwipeLeft();
    bool ended = runner->CurrentState == PlayerStates::PlayerDead;
    EXPECT_EQ(ended, GetParam().ended);
    EXPECT_EQ(fired("CrashBack"), GetParam().ended);
    // The side-hit death offers the continue like the other fatal ends.
    EXPECT_EQ(IngameUiControlQLMTOne::isGameEnd, GetParam().ended);
    EXPECT_EQ(enemy->currentEnemyState == Enemy::attack, GetParam().ended);
    EXPECT_EQ(runner->currentLane, Lane::two);
    EXPECT_EQ(played("swipe"), 0);
    EXPECT_EQ(dl::Prefs::getInt("MissionswipeLeftCount", 0), 0);
    EXPECT_TRUE(dl::Log::contains("Debug PlayerHurtCount : 0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedSwipes,
                         ::testing::Values(GapCase{4.f, true}, GapCase{6.f, false}),
                         [](const auto& info) {
                             return "After" + std::to_string(static_cast<int>(info.param.seconds)) +
                                    "Seconds";
                         });

// The hits at 5.5 s and 7.5 s both fall after the first reset and before the one due at 9 s from
// the free move, so they add up to two and end the run.
TEST_F(SideHits, AFreeLaneChangeInBetweenRenewsTheWindow) {
    blockedSwipeLeft();
    seconds(4.f);
    runner->RightSideMoving();  // schedules its own reset at 9 s
    seconds(1.5f);              // the first reset has fired at 5 s
    EXPECT_EQ(runner->playeHurtCount, 0);
    blockedSwipeLeft();
    seconds(2.f);
    blockedSwipeLeft();
    EXPECT_EQ(runner->CurrentState, PlayerStates::PlayerDead);
}

TEST_F(SideHits, HitOutsideTheRunStateCountsWithoutATrigger) {
    setState("Air");
    blockedSwipeLeft();
    EXPECT_EQ(runner->playeHurtCount, 1);
    EXPECT_FALSE(fired("LeftSideHit"));
}

// Two hits would end a live run, but here the crash has already done so. The offers are counted
// after that crash, so a second one would show as a difference.
TEST_F(SideHits, HitWhileLyingDeadCountsButOffersNoSecondContinue) {
    bump(addBox("Obstacle", runner->transform().position() + Vec3{0.f, 1.f, 1.f}));
    steps();
    ASSERT_EQ(runner->CurrentState, PlayerStates::empty);
    int offered = hud->countinueCount;
    blockedSwipeLeft();
    blockedSwipeLeft();
    EXPECT_EQ(runner->playeHurtCount, 2);
    EXPECT_EQ(hud->countinueCount, offered);
    EXPECT_EQ(runner->currentLane, Lane::two);
}
