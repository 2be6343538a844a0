/*
 * Builds small run scenes for the player tests and drives them frame by frame. The constructor
 * clears process-wide state and gives the engine physics, input and a recording audio device. The
 * functions that add the runner, overlay, pursuer and run controller wire up references first and
 * finish with a zero-length frame, so the components have started when the test gets them. A test
 * then advances time in fixed steps, forces animator states or hands contacts to the runner, and
 * reads back triggers and clip names. The settle, animator and contact helpers use pointers that
 * addRunner fills in, so it must run before them.
 */
#include "tests/player/RunnerFixture.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Dispatch.h"
#include "engine/physics/ControllerHit.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerCamera.h"
#include "player/PlayerEnemyController.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "tests/support/TrackStatics.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

namespace {

// Remembers every voice started, by clip name, so a test can ask what was heard.
class RecordingAudioDevice final : public dl::AudioDevice {
  public:
    explicit RecordingAudioDevice(std::vector<std::string>& heard) : heard_(heard) {}
    std::string_view name() const override { return "recording"; }
    void startVoice(const dl::VoiceStart& voice) override {
        // A voice can come without a clip; it has no name to record and is left out.
        if (voice.clip) heard_.push_back(voice.clip->name());
    }
    void stopVoice(dl::VoiceId) override {}
    void releaseVoice(dl::VoiceId) override {}
    void setVoiceVolume(dl::VoiceId, float) override {}
    void setPaused(bool) override {}
    void setMuted(bool) override {}

  private:
    // Only a reference is kept, so the list must outlive the device.
    std::vector<std::string>& heard_;
};

// One list for the whole process: the device writes to it and played() reads it. Being a
// function-local static, it outlives each fixture's engine and device, and the constructor has to
// empty it between tests.
std::vector<std::string>& heardEffects() {
    static std::vector<std::string> heard;
    return heard;
}

const std::vector<std::string> kStates{"Run", "Roll", "Slide", "Down", "Double_Jump", "Air"};
const std::vector<std::string> kRunnerTriggers{
    "Jump",     "JumpPower", "Down",       "Run",         "Roll",
    "LeftTurn", "RightTurn", "JetPackFly", "JetPackJump", "JetPackLand",
    "HitLeft",  "HitRight",  "CrashBack",  "LeftSideHit", "RightSideHit"};

// States are entered only through "go<State>", so the runner's own triggers stay set and a
// test can read which ones it fired.
std::shared_ptr<const dl::AnimatorController> runnerAnimation() {
    auto c = std::make_shared<dl::AnimatorController>();
    for (const std::string& t : kRunnerTriggers) c->addTrigger(t);
    for (const std::string& s : kStates) {
        int state = c->addState(0, s);
        // "Run", "Roll" and "Down" are also runner triggers, so the prefix keeps a state the test
        // forces apart from a trigger the runner fired.
        c->addTrigger("go" + s);
        // Starting from any state with no blend time lets setState reach a state in one
        // zero-length advance, whatever state came before.
        c->addTransition(0, dl::kAnyState, state).when("go" + s).duration(0.f);
    }
    return c;
}

}  // namespace

RunnerFixture::RunnerFixture() {
    dl::Log::setEcho(false);
    dl::Log::clear();
    resetStatics();
    heardEffects().clear();
    // The managers of the other folders come with the tests that need them.
    leavesOut<GameControllerQLMTONE, ObstacleGeneratorQLMTone, IngameUiControlQLMTOne, PlayerCamera,
              PlayerEnemyController, curverSetter>();
    engine.addSubsystem(std::make_unique<dl::PhysicsSubsystem>());
    auto in = std::make_unique<dl::InputSubsystem>();
    // The pointer is taken before the move, because afterwards the engine owns the subsystem and
    // the local unique_ptr is empty.
    input = in.get();
    engine.addSubsystem(std::move(in));
    engine.addSubsystem(std::make_unique<dl::AudioSubsystem>(
        std::make_unique<RecordingAudioDevice>(heardEffects())));
}

RunnerFixture::~RunnerFixture() {
    // The destructor body runs before the members are destroyed, so the engine still exists while
    // the statics are reset.
    resetStatics();
}

// Called at both ends of a test, so neither settings left by earlier code nor those of this test
// carry over.
void RunnerFixture::resetStatics() {
    dl::Prefs::deleteAll();
    dl::ShaderGlobals::clear();
    dl::Physics::resetSettings();
    // A fixed seed gives each test the same random sequence from its start.
    dl::Random::setSeed(7);
    dl::test::resetTrackStatics();
    Playerselection_QLmtone::PlayerIndex = 0;
    IngameUiControlQLMTOne::isGameEnd = false;
}

dl::SceneObject& RunnerFixture::addGround(float topY) {
    // The box is one unit high, so its centre lies half a unit under the wanted surface: topY 0
    // gives centre -0.5 and a top at 0. With length 2000 around z 900 it reaches from -100 to
    // 1900, leaving some ground behind a runner at the origin.
    return addBox("Ground", {0.f, topY - 0.5f, 900.f}, {30.f, 1.f, 2000.f});
}

dl::SceneObject& RunnerFixture::addBox(const std::string& tag, dl::Vec3 at, dl::Vec3 size,
                                       bool trigger) {
    dl::SceneObject& box = dl::SceneObject::create(tag);
    box.setTag(tag);
    box.transform().setPosition(at);
    box.addComponent<dl::BoxCollider>(size).setTrigger(trigger);
    return box;
}

SoundController& RunnerFixture::addSound() {
    dl::SceneObject& speaker = dl::SceneObject::create("Sound");
    SoundController& s = speaker.addComponent<SoundController>();
    // ClipsName and Clips are filled in step, so the same index gives a name and its clip.
    for (const std::string& name : kEffects) {
        s.ClipsName.push_back(name);
        s.Clips.push_back(dl::AudioClip::silence(name, 0.1));
    }
    for (int i = 0; i < 2; ++i)
        s.audioSources.emplace_back(
            &dl::SceneObject::create("Effects").addComponent<dl::AudioSource>());
    s.bgSound = &dl::SceneObject::create("Music").addComponent<dl::AudioSource>();
    s.jetPackSound = &dl::SceneObject::create("JetPack").addComponent<dl::AudioSource>();
    s.coinSoundSource = &dl::SceneObject::create("CoinSound").addComponent<dl::AudioSource>();
    s.coinSound = dl::AudioClip::silence("coin", 0.3);
    return s;
}

PlayerController_QLMTone& RunnerFixture::addRunner(dl::Vec3 at) {
    sound = &addSound();
    dl::SceneObject& body = dl::SceneObject::create("Runner");
    body.setTag("Player");
    body.transform().setPosition(at);
    capsule = &body.addComponent<dl::CharacterController>(0.5f, 2.f, dl::Vec3{0.f, 1.f, 0.f});
    runner = &body.addComponent<PlayerController_QLMTone>();
    // Both shapes keep the feet at the object's origin: standing, centre 1 minus half of height 2
    // is 0; down, centre 0.5 minus half of height 1 is 0. Changing one number without its partner
    // would make the runner sink or float when it switches.
    runner->StandingHeight = 2.f;
    runner->StandingPosition = {0.f, 1.f, 0.f};
    runner->DownHeight = 1.f;
    runner->DownPosistion = {0.f, 0.5f, 0.f};
    runner->LanesPositions = {-2.f, 0.f, 2.f};
    runner->laneShiftSpeed = 0.5f;
    runner->flySpeed = 0.1f;
    runner->tilt = 5.f;
    runner->playerMaterial = dl::Material::make(dl::Vec4{1.f});
    // All six animators share this one controller; each keeps its own component on its own mesh.
    auto controller = runnerAnimation();
    // Six skins and six meshes match the index range 0 to 5 used for the lookup below.
    for (int i = 0; i < 6; ++i) {
        auto skin = std::make_shared<dl::Texture>(1, 1);
        skin->name = "skin" + std::to_string(i);
        runner->playerTextures.push_back(skin);
        dl::SceneObject& mesh = dl::SceneObject::create("Mesh" + std::to_string(i));
        mesh.transform().setParent(&body.transform(), false);
        mesh.addComponent<dl::Animator>(controller);
        mesh.setActive(false);
        runner->playerMesh.emplace_back(&mesh);
    }
    dl::SceneObject& eyes = dl::SceneObject::create("Probe");
    eyes.transform().setParent(&body.transform(), false);
    eyes.transform().setLocalPosition({0.f, 1.f, 0.f});
    probe = &eyes.addComponent<PlayerObstacleCheck_QLMTone>();
    runner->ObstacleCheck = probe;
    controls = &dl::SceneObject::create("Input").addComponent<InputController>();
    engine.frame(0.f);  // creation and start, no step yet
    // Clamping keeps the lookup inside the six meshes: -1 gives 0 and 9 gives 5. The animator is
    // picked once, here, so a test that wants another character sets PlayerIndex after the fixture
    // is constructed and before it calls addRunner.
    auto index = static_cast<std::size_t>(std::clamp(Playerselection_QLmtone::PlayerIndex, 0, 5));
    animator = runner->playerMesh[index]->getComponent<dl::Animator>();
    return *runner;
}

IngameUiControlQLMTOne& RunnerFixture::addHud() {
    dl::SceneObject& overlay = dl::SceneObject::create("IngameUI");
    overlay.addComponent<ProgressBarQLMTone>();
    IngameUiControlQLMTOne& hud = overlay.addComponent<IngameUiControlQLMTOne>();
    // Each reference gets an object of its own, so switching one panel on or off leaves the others
    // alone.
    for (dl::ObjectRef* panel :
         {&hud.HUD, &hud.continueScreen, &hud.GameEndMenuParent, &hud.magnetIndicator,
          &hud.multiplierIndicator, &hud.playerInFlyIndicator, &hud.playerInJumpIndicator})
        *panel = &dl::SceneObject::create("Panel");
    hud.powerUpIndicatorText = &dl::SceneObject::create("Banner").addComponent<dl::Text>();
    engine.frame(0.f);
    // This has to follow the frame that starts the overlay, or the pause would be what remains and
    // game time would stand still in the test.
    dl::Time::setTimeScale(1.f);  // the overlay opens behind the paused mission dialog
    return hud;
}

PlayerEnemyController& RunnerFixture::addPursuer() {
    dl::SceneObject& chaser = dl::SceneObject::create("Pursuer");
    PlayerEnemyController& enemy = chaser.addComponent<PlayerEnemyController>();
    // The model is a separate object and is assigned before the frame, so the reference is in
    // place when the component starts.
    enemy.enemy = &dl::SceneObject::create("PursuerModel").transform();
    engine.frame(0.f);
    return enemy;
}

GameControllerQLMTONE& RunnerFixture::addRunController() {
    dl::SceneObject& gc = dl::SceneObject::create("GameController");
    gc.setTag("GameController");
    gc.addComponent<curverSetter>();
    GameControllerQLMTONE& run = gc.addComponent<GameControllerQLMTONE>();
    // The runner is optional. A test that needs the controller to know it calls addRunner first,
    // since the reference is not filled in later.
    if (runner) run.PlayerPosition = &runner->object();
    engine.frame(0.f);
    return run;
}

void RunnerFixture::steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kStep);
}

void RunnerFixture::seconds(float s) {
    // Adding a half rounds to the nearest step. For 0.5 s the quotient is about 25; if float
    // division gave 24.9999, plain truncation would lose a step.
    steps(static_cast<int>(s / kStep + 0.5f));
}

void RunnerFixture::settle() {
    // The check comes before the step, so a runner already on the ground uses no time. The limit
    // of 200 steps of 0.02 s keeps a runner with no ground below from looping forever.
    for (int i = 0; i < 200 && !capsule->isGrounded(); ++i) steps();
    // A fatal assertion returns from this function only; the calling test goes on unless it checks
    // for the failure itself.
    ASSERT_TRUE(capsule->isGrounded());
}

void RunnerFixture::setState(const std::string& name) {
    animator->setTrigger("go" + name);
    // A zero-length advance takes the transition now, without moving the animation on, so the
    // state is in force before the next frame.
    animator->advance(0.f);
}

bool RunnerFixture::fired(const std::string& triggerName) const {
    // No transition in the test controller uses the runner's triggers, so one that was fired stays
    // readable here until clearTriggers resets it.
    return animator->getBool(triggerName);
}

void RunnerFixture::clearTriggers() {
    for (const std::string& t : kRunnerTriggers) animator->resetTrigger(t);
}

int RunnerFixture::played(const std::string& effect) const {
    const auto& heard = heardEffects();
    // Counts exact clip names over all voices started, so music and coin sounds are in the list
    // too; a name not heard gives 0.
    return static_cast<int>(std::count(heard.begin(), heard.end(), effect));
}

void RunnerFixture::touchTrigger(dl::SceneObject& thing) {
    // The event goes straight to the runner without a physics step, so the two need not overlap.
    // The object must carry a collider, as those from addBox do, because the pointer is
    // dereferenced.
    dl::Dispatch::triggerEnter(runner->object(), *thing.getComponent<dl::Collider>());
}

void RunnerFixture::bump(dl::SceneObject& thing) {
    // Only the controller and the collider are filled in; the other fields of the hit keep their
    // defaults.
    dl::ControllerHit hit;
    hit.controller = capsule;
    hit.collider = thing.getComponent<dl::Collider>();
    dl::Dispatch::controllerHit(runner->object(), hit);
}
