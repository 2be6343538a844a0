#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "scenes/run/MissionTasks.h"

using dl::Prefs;

// The start dialog lists a task while its state key is 1 (open, not yet announced) and its
// counter still above 0, in the order the overlay announces completions.
TEST(MissionTasks, ListsOpenTasksFromTheSavedCounters) {
    Prefs::deleteAll();
    EXPECT_TRUE(dl::openMissionTasks(3).empty());  // missions never set up
    Prefs::setInt("MissionJumpCount", 100);
    Prefs::setInt("JumpCount", 1);
    Prefs::setInt("MissionCoinsCount", 2997);
    Prefs::setInt("CollectCoins", 1);
    Prefs::setInt("MissionDestroyPotsCount", -3);  // done, not yet announced
    Prefs::setInt("Pots", 1);
    Prefs::setInt("MissionMagnetPowerCount", 20);
    Prefs::setInt("MagnerPower", 2);  // announced in an earlier run
    EXPECT_EQ(dl::openMissionTasks(3),
              (std::vector<std::string>{"COLLECT 2997 COINS", "JUMP 100 TIMES"}));
    EXPECT_EQ(dl::openMissionTasks(1), (std::vector<std::string>{"COLLECT 2997 COINS"}));
    Prefs::deleteAll();
}
