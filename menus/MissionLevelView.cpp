/*
 * Rebuilds both labels from the saved level number every frame, so a level change shows without
 * any notification.
 */
#include "menus/MissionLevelView.h"

#include <string>

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/MissionLadder.h"

void MissionLevelView::onFrame() {
    const int number = dl::Prefs::getInt(PrefsKeys::kMission, 0);
    // A null level means the number has no entry in the ladder; both labels then use their closing
    // texts.
    const MissionLevel* current = MissionLadder::level(number);
    if (level)
        level->setText(current ? "LEVEL " + std::to_string(number) + " OF " +
                                     std::to_string(MissionLadder::kLastLevel)
                               : "ALL MISSIONS DONE");
    if (reward)
        reward->setText(current ? "REWARD " + std::to_string(current->reward) + " COINS"
                                : "EVERY REWARD IS YOURS");
}
