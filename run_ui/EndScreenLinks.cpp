/*
 * Answers the overlay's two button events while enabled, by opening the rating page or by sharing
 * a line of text. Share outcomes the player would not otherwise see go through say, which shows
 * the notice and sets the time that onFrame runs down before hiding it.
 */
#include "run_ui/EndScreenLinks.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/IngameUiControlQLMTOne.h"

std::string EndScreenLinks::shareText() {
    // The saved distance is a float, so 1233.6 is shared as 1234.
    const int best = dl::roundToInt(dl::Prefs::getFloat(PrefsKeys::kBestDistance, 0.f));
    return "I ran " + std::to_string(best) + " m in Dashline! Can you beat that?";
}

void EndScreenLinks::onEnable() {
    IngameUiControlQLMTOne::showLeaderBoard.add(this, &EndScreenLinks::rate);
    IngameUiControlQLMTOne::faceBookShare.add(this, &EndScreenLinks::share);
}

// The events are static and outlive this object, so each handler added in onEnable must come off
// here or a later raise would call into a dead component.
void EndScreenLinks::onDisable() {
    IngameUiControlQLMTOne::showLeaderBoard.remove(this, &EndScreenLinks::rate);
    IngameUiControlQLMTOne::faceBookShare.remove(this, &EndScreenLinks::share);
}

void EndScreenLinks::onFrame() {
    // Zero or less means no notice is timed, so the hiding below happens once, in the frame where
    // the time runs out.
    if (noticeLeft_ <= 0.f) return;
    // Unscaled: the notice goes on time whatever the game's clock does.
    noticeLeft_ -= dl::Time::unscaledDeltaTime();
    if (noticeLeft_ <= 0.f && notice) notice->object().setActive(false);
}

void EndScreenLinks::rate(const void*, const dl::EventArgs&) {
    dl::Platform::openUrl(dl::Platform::rateUrl());
    runlinks::playSound("Click");
}

void EndScreenLinks::share(const void*, const dl::EventArgs&) {
    runlinks::playSound("Click");
    switch (dl::Platform::share(shareText())) {
        case dl::ShareOutcome::Shared:
            break;  // the share sheet is on screen
        case dl::ShareOutcome::Copied:
            say("SCORE COPIED TO THE CLIPBOARD");
            break;
        case dl::ShareOutcome::Failed:
            say("COULD NOT SHARE THE SCORE");
            break;
    }
}

void EndScreenLinks::say(const std::string& text) {
    if (!notice) return;
    notice->setText(text);
    notice->object().setActive(true);
    // A second message replaces the text and gets the full time again.
    noticeLeft_ = kNoticeSeconds;
}
