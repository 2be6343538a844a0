#include "run_ui/Tutorials.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "persistence/PrefsKeys.h"
#include "track/GameControllerQLMTONE.h"

namespace {

void show(const dl::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

// The tutorial runs on this many runs, counted when it starts (finished or not).
constexpr int kTutorialRuns = 2;

}  // namespace

void Tutorials::onEnable() {
    if (dl::Prefs::getInt(PrefsKeys::kTutorials, 0) >= kTutorialRuns) {
        ActivateCountDown();
        setPrompt("");
        return;
    }
    showTuto = true;
    show(hud, false);
    show(swipeLeft_Obj, true);
    setPrompt("Swipe to Move");
    swipeLeft = true;
    dl::Prefs::setInt(PrefsKeys::kTutorials, dl::Prefs::getInt(PrefsKeys::kTutorials, 0) + 1);
}

bool Tutorials::moved(dl::Key arrow, bool InputLink::*swipe) {
    InputLink* input = runlinks::find<InputLink>();
    return dl::Input::keyDown(arrow) || (input && input->*swipe);
}

void Tutorials::consume(bool InputLink::*swipe) {
    if (InputLink* input = runlinks::find<InputLink>()) input->*swipe = false;
}

void Tutorials::onFrame() {
    // A move made while time stands still (the start dialog, the pause menu) does not move the
    // runner, so it does not pass a step either.
    if (!showTuto || dl::Time::timeScale() <= 0.f) return;
    // A swipe the tutorial is not waiting for stays set, so it completes its step as soon as
    // that step comes up.
    if (swipeLeft && moved(dl::Key::Left, &InputLink::swipeLeft)) {
        show(swipeLeft_Obj, false);
        show(swiperight_Obj, true);
        consume(&InputLink::swipeLeft);
        setPrompt("Swipe to Move");
        swipeRight = true;
        swipeLeft = false;
    } else if (swipeRight && moved(dl::Key::Right, &InputLink::swipeRight)) {
        show(swipeUp_Obj, true);
        show(swiperight_Obj, false);
        consume(&InputLink::swipeRight);
        setPrompt("Swipe up to Jump");
        swipeUp = true;
        swipeRight = false;
    } else if (swipeUp && moved(dl::Key::Up, &InputLink::swipeUp)) {
        show(swipeDown_Obj, true);
        show(swipeUp_Obj, false);
        consume(&InputLink::swipeUp);
        setPrompt("Swipe Down to Roll");
        swipeDown = true;
        swipeUp = false;
    } else if (swipeDown && moved(dl::Key::Down, &InputLink::swipeDown)) {
        show(swipeDown_Obj, false);
        consume(&InputLink::swipeDown);
        setPrompt("");
        swipeDown = false;
        showTuto = false;
        ActivateCountDown();
    }
}

void Tutorials::ActivateCountDown() {
    show(hud, true);
    show(tutorialParent, false);
    if (GameControllerQLMTONE* controller = runlinks::find<GameControllerQLMTONE>("GameController"))
        controller->ON_GAME_Start();
    setEnabled(false);
}

void Tutorials::setPrompt(const char* text) {
    if (swipeInfo) swipeInfo->setText(text);
}
