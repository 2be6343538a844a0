/*
 * Keeps the whole mission state in the preferences: the level number, and for each task a counter
 * and a state. On start the first level is set up once. After that each frame reads the counters
 * again, refreshes the labels and tick marks, and while the current level is done pays its reward
 * and moves on to the next.
 */
#include "run_ui/Missions.h"

#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "persistence/PrefsKeys.h"
#include "persistence/TotalCoins_QLMTone.h"
#include "run_ui/MissionLadder.h"

using dl::Prefs;
namespace keys = PrefsKeys;

namespace {

// Written to a task's state key on each frame its counter is not yet done.
constexpr int kTaskOpen = 1;

void show(dl::SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

// kStartDailes works as a once-only flag: it goes from 0 to 1 here, so later starts skip the
// set-up and keep the stored progress. On that first visit a missing kMission reads as 0 and
// becomes 1.
void Missions::onStart() {
    Static = this;
    if (Prefs::getInt(keys::kStartDailes, 0) < 1) {
        MissionLadder::setUp(*MissionLadder::level(MissionLadder::kFirstLevel));
        Prefs::setInt(keys::kMission, Prefs::getInt(keys::kMission, 0) + 1);
        Prefs::setInt(keys::kStartDailes, Prefs::getInt(keys::kStartDailes, 0) + 1);
    }
    show(task1_Tickmark.get(), false);
}

void Missions::onFrame() {
    // A completed level opens the next in the same frame, which then shows its open tasks.
    for (;;) {
        const int number = Prefs::getInt(keys::kMission, 0);
        const MissionLevel* level = MissionLadder::level(number);
        // The loop ends at the first level with an open task, or when the ladder has no level for
        // the number, as after the last one.
        if (!level || !showLevel(*level)) return;
        completeLevel(number, *level);
    }
}

bool Missions::showLevel(const MissionLevel& level) {
    const auto rows = labels();
    const auto marks = tickMarks();
    bool allDone = true;
    // The slot indexes the labels and tick marks too, and both hold three entries, so a level must
    // not have more than three tasks.
    for (std::size_t slot = 0; slot < level.tasks.size(); ++slot) {
        const MissionTask& task = level.tasks[slot];
        const int counter = Prefs::getInt(task.counterKey, task.readDefault);
        if (rows[slot]) rows[slot]->setText(MissionLadder::label(task, counter));
        if (MissionLadder::done(counter)) {
            show(marks[slot], true);  // tick marks are only hidden when a level completes
        } else {
            Prefs::setInt(task.stateKey, kTaskOpen);
            allDone = false;
        }
    }
    return allDone;
}

void Missions::completeLevel(int number, const MissionLevel& level) {
    // Rewards add up: each one stays spendable until the coins are spent.
    Prefs::setInt(keys::kAddMissionCoins,
                  Prefs::getInt(keys::kAddMissionCoins, 0) + level.reward);
    // The number moves on even after the last level. Without this step the loop in onFrame would
    // find the same level done again and pay it again.
    Prefs::setInt(keys::kMission, number + 1);
    if (const MissionLevel* next = MissionLadder::level(number + 1)) {
        MissionLadder::setUp(*next);
        // Done only when there is a next level, so the last level keeps its tick marks.
        for (dl::SceneObject* mark : tickMarks()) show(mark, false);
    }
    // The wallet shows the reward at once, not only at its next purchase.
    if (TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>()) wallet->UpdateCoins();
}

void Missions::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName != "Close") return;
    runlinks::playSound("Click");
    show(MissionParent.get(), false);
}

std::array<dl::Text*, 3> Missions::labels() const {
    return {task1.get(), task2.get(), task3.get()};
}

// Same slot order as labels(), since showLevel uses one index for both. Entries may be null.
std::array<dl::SceneObject*, 3> Missions::tickMarks() const {
    return {task1_Tickmark.get(), task2_Tickmark.get(), task3_Tickmark.get()};
}
