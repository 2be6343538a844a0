// The missions ladder as the menu runs it: set-up on the first visit, the panel's rows and
// tick marks, and each completed level paid once, its reward added to what can be spent.
#include <array>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "persistence/TotalCoins_QLMTone.h"
#include "run_ui/MissionLadder.h"
#include "run_ui/Missions.h"

namespace {

using dl::Prefs;

// Reads the panel and the wallet through their static instances, so open() must have run before
// these helpers are used.
class MissionsLadder : public MenuSceneFixture {
  protected:
    // Slots count from 1; a value other than 1 or 2 reads the third row.
    static std::string row(int slot) {
        Missions& m = *Missions::Static;
        const dl::Ref<dl::Text>& label = slot == 1 ? m.task1 : slot == 2 ? m.task2 : m.task3;
        return label->text();
    }
    // Looks at the mark's own active flag, so a tick counts even while the missions panel around
    // it is hidden. An empty reference reads as not ticked.
    static bool ticked(int slot) {
        const dl::ObjectRef& mark = slot == 1   ? Missions::Static->task1_Tickmark
                                    : slot == 2 ? Missions::Static->task2_Tickmark
                                                : Missions::Static->task3_Tickmark;
        return mark && mark->activeSelf();
    }
    // Finishes every task of the level the player is on, as runs would have.
    static void finishLevel() {
        // A missing key gives level 0, which the table does not have, so calling this before the
        // ladder is set up fails here.
        const MissionLevel* level = MissionLadder::level(Prefs::getInt("Mission", 0));
        ASSERT_NE(level, nullptr);
        // Counters run down to zero, and a task is done at zero or below; -3 stands for a run that
        // did more than was needed.
        for (const MissionTask& task : level->tasks) Prefs::setInt(task.counterKey, -3);
    }
    // What can be spent: the stored TotalCoins plus the mission rewards, which are kept under a
    // key of their own.
    static int wallet() { return TotalCoins_QLMTone::Static->totalCoins; }
    static std::string walletLabel() { return TotalCoins_QLMTone::Static->TotalCoinstext->text(); }
};

TEST_F(MissionsLadder, TheFirstVisitSetsUpLevelOneOnce) {
    open();
    EXPECT_EQ(Prefs::getInt("Mission", 0), 1);
    EXPECT_EQ(Prefs::getInt("startDailes", 0), 1);
    EXPECT_EQ(Prefs::getInt("MissionCoinsCount", 0), 3000);
    EXPECT_EQ(Prefs::getInt("MissionMagnetPowerCount", 0), 20);
    EXPECT_EQ(Prefs::getInt("MissionJumpCount", 0), 100);
    EXPECT_EQ(row(1), "Collect 3000 coins, Left 3000");
    EXPECT_EQ(row(2), "Collect  20 Magnet, Left 20");
    // The figure after "Left" is the counter; the one before it belongs to the label's text, so
    // the two can differ on a fresh task.
    EXPECT_EQ(row(3), "Jump 200 times, Left 100");
    // The open tasks are marked for the run's announcements.
    EXPECT_EQ(Prefs::getInt("CollectCoins", 0), 1);
    EXPECT_EQ(Prefs::getInt("MagnerPower", 0), 1);
    EXPECT_EQ(Prefs::getInt("JumpCount", 0), 1);
    EXPECT_EQ(Prefs::getInt("MagnetPower", 0), 0);  // the store's key is not the missions'

    // A value between done and untouched shows whether the reload sets the level up again: that
    // would put 3000 back.
    Prefs::setInt("MissionCoinsCount", 1234);  // a run collected coins
    dl::SceneManager::loadScene("MainMenu");
    runFrames(2);
    EXPECT_EQ(Prefs::getInt("MissionCoinsCount", 0), 1234);
    EXPECT_EQ(Prefs::getInt("Mission", 0), 1);
    EXPECT_EQ(row(1), "Collect 3000 coins, Left 1234");
}

TEST_F(MissionsLadder, ADoneTaskShowsItsDoneLabelAndTickWhileOthersStayOpen) {
    open("MainMenu", [] {
        // Marks the ladder as already set up; otherwise the first visit would write its starting
        // counts over the ones below.
        Prefs::setInt("startDailes", 1);
        Prefs::setInt("Mission", 1);
        Prefs::setInt("MissionCoinsCount", -3);  // more than needed stays done
        Prefs::setInt("MissionMagnetPowerCount", 4);
        Prefs::setInt("MissionJumpCount", 0);
    });
    EXPECT_EQ(row(1), "Collect 3000 coins");
    EXPECT_EQ(row(2), "Collect  20 Magnet, Left 4");
    EXPECT_EQ(row(3), "Jump 200 times");
    // The first creation hides slot 1's mark only; each frame then shows the marks of done
    // tasks.
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(ticked(2));
    EXPECT_TRUE(ticked(3));
    // One open task holds the whole level back, so neither the level nor the reward moves.
    EXPECT_EQ(Prefs::getInt("Mission", 0), 1);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), 0);
}

// One finished level, what it pays, and how the level after it looks before any progress.
struct LevelCase {
    int level;
    int reward;
    std::array<const char*, 3> nextRows;  // the next level's rows, freshly opened
};

class CompletedLevel : public MissionsLadder, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(CompletedLevel, IsPaidOnceAndOpensTheNext) {
    const LevelCase& c = GetParam();
    open("MainMenu", [&] {
        Prefs::setInt("startDailes", 1);
        Prefs::setInt("Mission", c.level);
        Prefs::setInt("TotalCoins", 40);
        // All three counters are at zero before the scene starts, so the menu finds the level
        // complete without a run.
        for (const MissionTask& task : MissionLadder::level(c.level)->tasks)
            Prefs::setInt(task.counterKey, 0);
    });
    // Far more frames than the payment needs, so a reward paid again on later frames would show in
    // the sums below.
    runFrames(30);
    EXPECT_EQ(Prefs::getInt("Mission", 0), c.level + 1);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), c.reward);
    EXPECT_EQ(wallet(), 40 + c.reward);
    EXPECT_EQ(walletLabel(), std::to_string(40 + c.reward));
    // Full counts in the rows mean the next level's counters were written on opening. That matters
    // because keys come back: coins are counted under the same one in levels 1 and 10.
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(row(slot), c.nextRows[static_cast<std::size_t>(slot - 1)]) << "slot " << slot;
        EXPECT_FALSE(ticked(slot)) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ladder, CompletedLevel,
    ::testing::Values(
        LevelCase{1, 100,
                  {"Collect 20 Jet Pack, Left 20", "Collect 30 Magnet 30",
                   "Collect 5000 coins, Left 5000"}},
        // Level 3 opens the jumps again, at 300.
        LevelCase{2, 500,
                  {"Collect 7000 coins, Left 7000", "Collect 30 Jet Pack, Left 30",
                   "Jump 300 times, Left 300"}},
        LevelCase{6, 2500,
                  {"Collect  20 Magnet, Left 40", "Collect 60 Jet Pack, Left 60",
                   "Collect 80 2X Powers,Left 80"}},
        LevelCase{9, 4000,
                  {"Collect 20000 coins, Left 20000", "Destroy  120 Barrels, Left 120",
                   "Destroy 400 Pots, Left 400"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MissionsLadder, TwoCompletedLevelsLeaveBothRewardsSpendable) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 50); });
    finishLevel();
    // One frame is enough to pay level 1 and open level 2, so the next finishLevel() works on
    // level 2's tasks.
    runFrames(1);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), 100);
    finishLevel();
    runFrames(1);
    EXPECT_EQ(Prefs::getInt("Mission", 0), 3);
    // The key holds the running sum of rewards, 100 + 500, not the latest one; with the 50 saved
    // coins the wallet has 650.
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), 600);
    EXPECT_EQ(wallet(), 650);
    EXPECT_EQ(walletLabel(), "650");
    // Spending goes through the wallet and keeps the one balance everywhere.
    TotalCoins_QLMTone::Static->SubtractCoins(600);
    // Spending is taken from the stored coins alone: 50 - 600 = -550. The 600 of rewards stay
    // where they are, so the balance is -550 + 600 = 50, and a negative stored value is normal
    // here.
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), -550);
    EXPECT_EQ(walletLabel(), "50");
}

TEST_F(MissionsLadder, TheTenthLevelEndsTheLadder) {
    open("MainMenu", [] {
        Prefs::setInt("startDailes", 1);
        Prefs::setInt("Mission", 10);
        // Earlier rewards already banked; level 10 adds 5000 to reach 22500.
        Prefs::setInt("AddMissionCoins", 17500);
        Prefs::setInt("MissionCoinsCount", 0);
        Prefs::setInt("MissionDestroyBarrelCount", -1);
        Prefs::setInt("MissionDestroyPotsCount", 0);
    });
    runFrames(10);
    // One past the table, where no level exists, is how a finished ladder is saved.
    EXPECT_EQ(Prefs::getInt("Mission", 0), 11);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), 22500);
    // The panel keeps the last level's done rows, ticked; nothing more is written.
    EXPECT_EQ(row(1), "Collect 20000 coins");
    EXPECT_EQ(row(2), "Destroy  120 Barrels");
    EXPECT_EQ(row(3), "Destroy 400 Pots");
    EXPECT_TRUE(ticked(2));
    EXPECT_TRUE(ticked(3));
    // The counters are still at zero or below after the reload, so this checks that level 11 is
    // not paid on a new visit either.
    dl::SceneManager::loadScene("MainMenu");
    runFrames(10);
    EXPECT_EQ(Prefs::getInt("Mission", 0), 11);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), 22500);
}

TEST_F(MissionsLadder, CloseHidesThePanelAndBringsBackTheMainMenu) {
    open();
    tap("Missions");
    // Without this, the check after the tap would also pass for a panel that had not opened.
    ASSERT_TRUE(shown("MissionsMenu"));
    tap("Close");
    EXPECT_FALSE(shown("MissionsMenu"));
    EXPECT_TRUE(shown("MainMenu"));
}

// Checks the plain table, so it needs neither the fixture nor a running scene.
TEST(MissionLadderTable, EveryLevelHasThreeTasksAndTheRewardsRise) {
    int reward = 0;
    for (int n = MissionLadder::kFirstLevel; n <= MissionLadder::kLastLevel; ++n) {
        const MissionLevel* level = MissionLadder::level(n);
        ASSERT_NE(level, nullptr);
        EXPECT_GT(level->reward, reward);
        reward = level->reward;
        // A task starting at zero would count as done the moment its level opened.
        for (const MissionTask& task : level->tasks) EXPECT_GT(task.start, 0) << "level " << n;
    }
    // The numbers just outside the table give null rather than the nearest level.
    EXPECT_EQ(MissionLadder::level(0), nullptr);
    EXPECT_EQ(MissionLadder::level(11), nullptr);
}

}  // namespace
