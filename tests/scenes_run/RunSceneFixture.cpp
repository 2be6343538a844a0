/*
 * Drives a headless run of the game for a test: open() builds an engine and its first scene, the
 * input helpers queue events or click buttons, and the frame helpers advance the engine so that
 * these take effect. The engine is held in runtime_, so the other helpers need open() first. The
 * accessors look their objects up anew on each call, so a reference from them should not be kept
 * across a scene reload.
 */
#include "RunSceneFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateNameHash.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "tests/support/GameStatics.h"
#include "track/ObstacleGeneratorQLMTone.h"

// Clearing the log here limits sceneProblems() to lines logged since this test began, over all its
// open() calls.
RunSceneFixture::RunSceneFixture() {
    dl::Log::setEcho(false);
    dl::Log::clear();
    dl::test::resetGameStatics();
}

RunSceneFixture::~RunSceneFixture() {
    // The engine goes first, so its scene is not torn down after the statics have been reset.
    runtime_.reset();
    dl::Physics::resetSettings();
    dl::test::resetGameStatics();
}

void RunSceneFixture::open(const std::string& scene, int tutorialRuns) {
    runtime_.reset();  // one engine at a time: a test may open the scene again
    dl::RunOptions o;
    o.headless = true;
    o.scene = scene;
    o.prefsFile = prefsFile_.string();
    o.seed = 11;
    o.actAsAndroid = actAsAndroid;
    runtime_ = std::make_unique<dl::GameRuntime>(o);
    // Set once the runtime has its prefs file and before the scene starts; with 0, "gamePlay"
    // opens with the tutorial.
    dl::Prefs::setInt(PrefsKeys::kTutorials, tutorialRuns);
    ASSERT_TRUE(runtime_->startFirstScene());
    runFrames(1);  // the scene is built at the end of the first frame
    runFrames(1);
}

void RunSceneFixture::tapStart() {
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("MissionDialog"));
    runFrames(1);
}

void RunSceneFixture::runSeconds(double seconds) {
    runtime_->engine().runSeconds(seconds);
}

void RunSceneFixture::runFrames(int frames) {
    runtime_->engine().runFrames(frames);
}

void RunSceneFixture::placeObstacleGroup(const char* name, float z) {
    for (const dl::Template& group : ObstacleGeneratorQLMTone::Static->obstaclesGroup)
        if (group.name() == name) {
            group.clone({0.f, 0.f, z});
            return;
        }
    // FAIL returns from this helper only, so the calling test runs on.
    FAIL() << "no obstacle group " << name;
}

void RunSceneFixture::pressKey(int key) {
    auto k = static_cast<dl::Key>(key);
    runtime_->input().push(dl::InputEvent::keyDown(k));
    runFrames(4);
    // The release is only queued; it waits for the next frame the caller runs.
    runtime_->input().push(dl::InputEvent::keyUp(k));
}

void RunSceneFixture::swipe(dl::Vec2 from, dl::Vec2 to) {
    using T = dl::InputEventType;
    runtime_->input().push(dl::InputEvent::pointer(T::PointerDown, from));
    runFrames(1);
    // One event a frame, by way of the midpoint: (60, 60) to (260, 60) passes (160, 60).
    runtime_->input().push(dl::InputEvent::pointer(T::PointerMove, (from + to) * 0.5f));
    runFrames(1);
    runtime_->input().push(dl::InputEvent::pointer(T::PointerMove, to));
    runFrames(1);
    runtime_->input().push(dl::InputEvent::pointer(T::PointerUp, to));
    runFrames(1);
}

dl::SceneObject& RunSceneFixture::player() const {
    dl::SceneObject* p = dl::SceneObject::findWithTag("Player");
    // Throws because ASSERT macros cannot be used in a function that returns a value.
    if (!p) throw std::runtime_error("no runner in the scene");
    return *p;
}

PlayerController_QLMTone& RunSceneFixture::runner() const {
    return *player().getComponent<PlayerController_QLMTone>();
}

IngameUiControlQLMTOne& RunSceneFixture::hud() const {
    if (!IngameUiControlQLMTOne::Static) throw std::runtime_error("no overlay in the scene");
    return *IngameUiControlQLMTOne::Static;
}

dl::Animator& RunSceneFixture::runnerAnimator() const {
    dl::Animator* a = runner().playerAnimator.get();
    if (!a) throw std::runtime_error("the runner has no animator");
    return *a;
}

bool RunSceneFixture::runnerInState(const char* fullPath) const {
    return runnerAnimator().currentStateHash(0) == dl::stateNameHash(fullPath);
}

std::string RunSceneFixture::sceneProblems() const {
    std::string problems;
    for (const std::string& line : dl::Log::lines()) {
        // rfind from position 0 matches only at the start of the line.
        bool broken = line.rfind("Animator", 0) == 0 ||
                      line.find("not in the scene list") != std::string::npos;
        if (broken) problems += line + "\n";
    }
    return problems;
}
