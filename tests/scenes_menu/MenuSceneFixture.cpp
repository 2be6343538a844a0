/*
 * Drives the game from the tests: starts it on a progress file, feeds it input, steps its frames
 * and reports what is on screen. The constructor and destructor bracket a test by resetting
 * process-wide state such as statics and the platform services. A test calls open first, because
 * frames, input and the quit check go through runtime_, which is null until then. The input
 * helpers run frames after what they send, so a test can check the result straight away.
 */
#include "MenuSceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSubsystem.h"
#include "tests/support/GameStatics.h"

namespace {

// Every screen panel of the menu scene, in building order.
const char* const kScreens[] = {"MainMenu",
                                "PlayerSelection",
                                "LevelSelection",
                                "ControlSelection",
                                "StoreMenu",
                                "MissionsMenu",
                                "CreditsMenu",
                                "ByPopup",
                                "UnSufficentCoins",
                                "UnsufficentCoinsForPlayerselection",
                                "TotalCoins",
                                "ExitPanel",
                                "Loading"};

}  // namespace

MenuSceneFixture::MenuSceneFixture() {
    dl::Log::setEcho(false);
    dl::Log::clear();
    dl::test::resetGameStatics();
    // Only the address of platform_ is handed over, so the destructor has to clear it before the
    // member goes away.
    dl::Platform::setServices(&platform_);
}

MenuSceneFixture::~MenuSceneFixture() {
    // The runtime ends first, while the platform services and statics it may still use are in
    // place.
    runtime_.reset();
    dl::Platform::setServices(nullptr);
    dl::Physics::resetSettings();
    dl::test::resetGameStatics();
}

// A failed assertion here returns from open only; the calling test goes on, without the two
// opening frames.
void MenuSceneFixture::open(const std::string& scene, const std::function<void()>& savedBefore) {
    dl::RunOptions o;
    o.headless = true;
    o.scene = scene;
    o.prefsFile = prefsFile_.string();
    o.seed = 7;
    o.actAsAndroid = actAsAndroid_;
    runtime_ = std::make_unique<dl::GameRuntime>(o);
    // Runs once the runtime has been built with the progress file, but before the first scene
    // starts, so its scripts find these values.
    if (savedBefore) savedBefore();
    ASSERT_TRUE(runtime_->startFirstScene());
    runFrames(2);
}

// The file survives because the fixture owns its folder; the old runtime is gone before open
// builds another on it.
void MenuSceneFixture::relaunch(const std::string& scene) {
    runtime_.reset();
    dl::Physics::resetSettings();
    dl::test::resetGameStatics();
    dl::Platform::setServices(&platform_);
    open(scene);
}

void MenuSceneFixture::runFrames(int frames) {
    runtime_->engine().runFrames(frames);
}

void MenuSceneFixture::runSeconds(double seconds) {
    runtime_->engine().runSeconds(seconds);
}

void MenuSceneFixture::tap(const std::string& button) {
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed(button)) << "no button \"" << button << "\"";
    runFrames(1);
}

void MenuSceneFixture::pressKey(int key) {
    auto k = static_cast<dl::Key>(key);
    runtime_->input().push(dl::InputEvent::keyDown(k));
    // This frame keeps down and up apart, so the game gets to run with the key held.
    runFrames(1);
    runtime_->input().push(dl::InputEvent::keyUp(k));
    runFrames(1);
}

void MenuSceneFixture::swipe(dl::Vec2 from, dl::Vec2 to) {
    using T = dl::InputEventType;
    // One event a frame, four frames in all: from (100, 100) to (300, 100) the pointer goes down
    // at x 100, moves to 200 and 300, and lifts at 300.
    for (auto [type, at] : {std::pair{T::PointerDown, from},
                            {T::PointerMove, (from + to) * 0.5f},
                            {T::PointerMove, to},
                            {T::PointerUp, to}}) {
        runtime_->input().push(dl::InputEvent::pointer(type, at));
        runFrames(1);
    }
}

void MenuSceneFixture::pressBack() {
    pressKey(static_cast<int>(dl::Key::Escape));
}

bool MenuSceneFixture::shown(const std::string& name) {
    return dl::SceneObject::find(name) != nullptr;
}

std::vector<std::string> MenuSceneFixture::shownScreens() {
    std::vector<std::string> out;
    // Only names in kScreens are reported, so an object such as the splash logo can be shown while
    // this list is empty.
    for (const char* name : kScreens)
        if (shown(name)) out.push_back(name);
    return out;
}

std::string MenuSceneFixture::activeScene() {
    return dl::SceneManager::activeSceneName();
}

bool MenuSceneFixture::quit() const {
    return runtime_->engine().quitRequested();
}
