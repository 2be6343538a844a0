/*
 * Drives the track's controller in a small scene and checks what it clones, where and when. A test
 * fills the controller's lists with recording templates, places the runner, and either runs engine
 * time or calls a generating method by hand; the clones then show up in `made`, in order, with the
 * name of their template. Time and distance limits are mostly probed just before and just past the
 * edge. Tests that build a controller per case destroy it and run a frame before the next one,
 * since a controller publishes itself in a static.
 */
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "links/SoundController.h"
#include "tests/track/TrackFixture.h"
#include "track/curverSetter.h"
#include "track/groundDestroyer.h"

using namespace track_test;
using dl::Vec3;

namespace {

class RunControllerTest : public TrackTest {
  protected:
    // The groundDestroyer is needed: the controller marks a streamed clone through its
    // canBeDestroyed, and a test reads that flag back from the clone.
    dl::Template segment(const std::string& name) {
        return recorded(name, [](dl::SceneObject& o) { o.addComponent<groundDestroyer>(); });
    }

    // Names of the templates the clones made so far came from, in order.
    std::vector<std::string> madeFrom() const {
        std::vector<std::string> out;
        for (const Made& m : made) out.push_back(m.from);
        return out;
    }
};

// Counts how often ShowADD is raised; the handler's parameters are the sender and the event's
// arguments.
struct AdListener {
    int heard = 0;
    void onShowAdd(const void*, const dl::EventArgs&) { ++heard; }
};

// A segment's origin is newWay_Index x 55. The index starts at 2, so the segments come at 110, 165
// and 220, and three of them leave it at 5.
TEST_F(RunControllerTest, SegmentFollowsTheRunnerEvery55UnitsWithoutLosingTheOvershoot) {
    auto& controller = makeController();
    controller.World1 = {segment("a"), segment("b")};
    engine.runFrames(1);
    struct Step {
        float runnerZ;
        int segments;   // clones so far
        float newestZ;  // origin of the newest clone
    };
    // The reference advances by 55 from the runner's start, whatever the frame overshot by
    // (55.5), so the next segment comes as the runner passes 110, keeping the track's lead.
    for (Step s : {Step{55.f, 0, 0.f}, Step{55.5f, 1, 110.f}, Step{109.9f, 1, 110.f},
                   Step{110.2f, 2, 165.f}, Step{166.f, 3, 220.f}}) {
        // The limit is strict: at exactly 55 nothing comes, at 55.5 the first segment does. Had
        // the reference moved to 55.5 as well, the runner at 110.2 would be only 54.7 further on
        // and the second segment would be missing.
        placeRunner(s.runnerZ);
        engine.runFrames(1);
        ASSERT_EQ(static_cast<int>(made.size()), s.segments) << "runner at " << s.runnerZ;
        if (s.segments > 0) {
            EXPECT_FLOAT_EQ(made.back().object->transform().position().z, s.newestZ);
            EXPECT_EQ(made.back().object->getComponent<groundDestroyer>()->canBeDestroyed, true);
        }
    }
    EXPECT_EQ(controller.newWay_Index, 5);
}

// The draw leaves out the last template of a list unless it is the only one. Other tests here
// count on this: with a spare at the end of a two-entry list, the first entry is certain to come.
TEST_F(RunControllerTest, TheLastTemplateOfAWorldIsNeverDrawn) {
    struct Case {
        std::vector<std::string> templates;
        std::set<std::string> drawn;
    };
    for (const Case& c : {Case{{"only"}, {"only"}}, Case{{"first", "second"}, {"first"}},
                          Case{{"a", "b", "c"}, {"a", "b"}}}) {
        auto& controller = makeController();
        for (const std::string& name : c.templates) controller.World1.push_back(segment(name));
        made.clear();
        // The sets must match exactly, so there have to be enough random draws for both "a" and
        // "b" to turn up, and for "c" to show itself if it could.
        for (int i = 0; i < 60; ++i) controller.CreateNewWay();
        std::vector<std::string> from = madeFrom();
        EXPECT_EQ(std::set<std::string>(from.begin(), from.end()), c.drawn) << c.templates.size();
        dl::SceneObject::destroy(&controller.object());
        engine.runFrames(1);
    }
}

// The worlds alternate: world 2 from 25 s, world 1 again from 40 s, world 2 from 55 s. As the
// spares are not drawn, the template's name tells which world was current.
TEST_F(RunControllerTest, WorldsSwitchAfter25SecondsThenEvery15) {
    auto& controller = makeController();
    controller.World1 = {segment("w1"), segment("w1 spare")};
    controller.World2 = {segment("w2"), segment("w2 spare")};
    struct Moment {
        double at;
        const char* from;
    };
    double now = 0.0;
    for (Moment m : {Moment{24.9, "w1"}, Moment{25.1, "w2"}, Moment{39.9, "w2"}, Moment{40.1, "w1"},
                     Moment{54.9, "w1"}, Moment{55.1, "w2"}}) {
        // runSeconds takes a duration, not a moment, so the time already run is taken off: 25.1 -
        // 24.9 runs 0.2 s.
        engine.runSeconds(m.at - now);
        now = m.at;
        controller.CreateNewWay();
        EXPECT_EQ(made.back().from, m.from) << "at " << m.at << " s";
    }
}

TEST_F(RunControllerTest, NothingIsStreamedWithoutTemplatesInTheCurrentWorld) {
    auto& controller = makeController();
    controller.CreateNewWay();  // no world 1: the stream stops
    controller.World1 = {segment("w1")};
    controller.currentWorld = Worlds::world2;
    controller.CreateNewWay();  // world 2 is empty: nothing, and no crash
    EXPECT_TRUE(made.empty());
    // Still the starting index: a call that clones nothing must not use up a place, or the track
    // would get a gap of 55 units.
    EXPECT_EQ(controller.newWay_Index, 2);
}

TEST_F(RunControllerTest, SegmentsGoAtTheFirstCheckOnceTheRunnerIs40UnitsPast) {
    auto& controller = makeController();
    controller.World1 = {segment("piece")};
    dl::SceneObject& handPlaced = dl::SceneObject::create("hand placed");
    handPlaced.addComponent<groundDestroyer>();  // never flagged: stays for good
    engine.runFrames(1);
    placeRunner(55.5f);
    engine.runFrames(1);
    // Held by reference because moving on to 150 passes 110 and streams another segment. An
    // ObjectRef turns false once its object is destroyed.
    dl::ObjectRef piece = made.at(0).object;
    ASSERT_FLOAT_EQ(piece->transform().position().z, 110.f);

    // 150 is exactly 40 past the origin at 110, which is not enough; 150.5 is. The 6 s leave time
    // for checks that must spare the segment, and the 1.6 s further down for the one that removes
    // it.
    placeRunner(150.f);
    engine.runSeconds(6.0);
    EXPECT_TRUE(piece) << "not yet more than 40 units past";
    placeRunner(150.5f);
    engine.runSeconds(1.6);
    EXPECT_FALSE(piece);
    // Far more than 40 units past, so only the unset canBeDestroyed keeps the hand-placed piece.
    placeRunner(5000.f);
    engine.runSeconds(6.0);
    EXPECT_NE(dl::SceneObject::find("hand placed"), nullptr);
}

TEST_F(RunControllerTest, EnablingPublishesTheInstanceAndSeparatesLayers0And2) {
    auto& controller = makeController();
    EXPECT_EQ(GameControllerQLMTONE::Static.get(), &controller);
    EXPECT_FALSE(dl::Physics::layersCollide(0, 2));
    // The counter-check: layer 0 is not cut off from every other layer.
    EXPECT_TRUE(dl::Physics::layersCollide(0, 1));
}

TEST_F(RunControllerTest, DisablingCancelsEveryScheduleAndTheFlightSubscription) {
    auto& controller = makeController();
    // The spawners are scheduled by the start, the world change and the removal of the opening
    // stretch without one. Starting first makes the checks below cover all five; a call that was
    // never scheduled would pass them for nothing.
    controller.ON_GAME_Start();
    EXPECT_EQ(PlayerController_QLMTone::DestroyUpCoins.handlerCount(), 1u);
    controller.setEnabled(false);
    for (const char* call : {"ChangeWorld", "DestroyStartingWorld", "GenerateObstacles",
                             "GeneratePowerUps", "GenerateCoins"})
        EXPECT_FALSE(controller.isInvoking(call)) << call;
    EXPECT_EQ(PlayerController_QLMTone::DestroyUpCoins.handlerCount(), 0u);
}

TEST_F(RunControllerTest, StartingWorldGoesAfter10SecondsUnlessTheRunEndsFirst) {
    for (bool endFirst : {false, true}) {
        auto& controller = makeController();
        dl::ObjectRef opening = &dl::SceneObject::create("opening");
        controller.StartingWorldGroup = opening;
        placeRunner(120.f);  // on the streamed track already
        engine.runSeconds(9.9);
        ASSERT_TRUE(opening);
        // The end of the run cancels the pending removal, so at 10.1 s the stretch is still there
        // in this case and gone in the other.
        if (endFirst) controller.ON_GAME_END();
        engine.runSeconds(0.2);
        EXPECT_EQ(static_cast<bool>(opening), endFirst);
        dl::SceneObject::destroy(&controller.object());
        if (opening) dl::SceneObject::destroy(opening.get());
        engine.runFrames(1);
    }
}

// A runner that crashed on the opening stretch may continue after the 10 s: the stretch stays
// under it until it reaches the first streamed segment (z = 2 x 55).
TEST_F(RunControllerTest, StartingWorldStaysWhileTheRunnerIsOnIt) {
    auto& controller = makeController();
    dl::ObjectRef opening = &dl::SceneObject::create("opening");
    controller.StartingWorldGroup = opening;
    placeRunner(75.f);
    // Twice the 10 s: the removal comes due with the runner at 75 and has to wait, to be tried
    // again later. The 1.1 s steps below are long enough for another try.
    engine.runSeconds(20.0);
    EXPECT_TRUE(opening);
    placeRunner(109.f);
    engine.runSeconds(1.1);
    EXPECT_TRUE(opening);
    placeRunner(111.f);
    engine.runSeconds(1.1);
    EXPECT_FALSE(opening);
}

// A start adds its own schedules and does not replace earlier ones, so two starts double the
// counts, while a single ONGameEnd stops them all.
TEST_F(RunControllerTest, SpawnersRunOncePerStartAndOneCrashStopsThemAll) {
    for (int starts : {1, 2}) {
        made.clear();
        auto& controller = makeController();
        controller.coins = {recorded("coins")};
        controller.powerUps = {recorded("power")};
        // Obstacles come from the generator's list, not the controller's, so the scene needs a
        // generator too.
        dl::SceneObject& generatorHolder = dl::SceneObject::create("generator");
        auto& generator = generatorHolder.addComponent<ObstacleGeneratorQLMTone>();
        generator.obstaclesGroup = {recorded("obstacle")};
        engine.runFrames(1);
        for (int i = 0; i < starts; ++i) controller.ON_GAME_Start();
        EXPECT_TRUE(controller.isStopCreateNewWay);
        EXPECT_FALSE(controller.stopObsticalIns);

        auto count = [this](const std::string& from) {
            int n = 0;
            for (const Made& m : made) n += m.from == from;
            return n;
        };
        // Obstacles at 2, 3 … 21 s, coins at 2 and 12 s, a power-up at 20 s.
        engine.runSeconds(21.5);
        // One a second from 2 to 21 s makes 20 obstacles, or 40 after two starts. Ending at 21.5 s
        // keeps the count half a second clear of a tick.
        EXPECT_EQ(count("obstacle"), 20 * starts);
        EXPECT_EQ(count("coins"), 2 * starts);
        EXPECT_EQ(count("power"), 1 * starts);

        controller.ONGameEnd();
        EXPECT_FALSE(controller.isStopCreateNewWay);
        // A schedule left running would add about 60 obstacles in this minute.
        engine.runSeconds(60.0);
        EXPECT_EQ(count("obstacle"), 20 * starts);
        EXPECT_EQ(count("coins"), 2 * starts);
        EXPECT_EQ(count("power"), 1 * starts);
        // The world change is no spawner and stays scheduled through a crash.
        EXPECT_TRUE(controller.isInvoking("ChangeWorld"));

        dl::SceneObject::destroy(&controller.object());
        dl::SceneObject::destroy(&generatorHolder);
        engine.runFrames(1);
    }
}

TEST_F(RunControllerTest, CrashSilencesTheMusicAndPlaysGameOver) {
    dl::SceneObject& speakers = dl::SceneObject::create("sound");
    auto& sound = speakers.addComponent<SoundController>();
    sound.audioSources = {&speakers.addComponent<dl::AudioSource>(),
                          &speakers.addComponent<dl::AudioSource>()};
    sound.bgSound = &speakers.addComponent<dl::AudioSource>();
    // The two lists run in parallel, a name at the index of its clip. No time is run after the
    // crash, so the 2 s clip is still sounding when it is checked.
    sound.ClipsName = {"Click", "GameOver"};
    sound.Clips = {dl::AudioClip::silence("Click", 0.1), dl::AudioClip::silence("GameOver", 2.0)};
    auto& controller = makeController();
    controller.ONGameEnd();
    EXPECT_FALSE(sound.bgSound->enabled());
    ASSERT_TRUE(sound.audioSources[0]->isPlaying());
    EXPECT_EQ(sound.audioSources[0]->soundingCount(), 1);
}

// Calls ON_GAME_END, not the ONGameEnd of the crash tests: they are separate methods, and this is
// the one expected to raise ShowADD and to disable the bend on the controller's own object.
TEST_F(RunControllerTest, RunEndRaisesShowAddAndStopsTheWorldBend) {
    auto& controller = makeController();
    auto& bend = controller.object().addComponent<curverSetter>();
    AdListener listener;
    GameControllerQLMTONE::ShowADD.add(&listener, &AdListener::onShowAdd);
    controller.ON_GAME_END();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_TRUE(controller.stopObsticalIns);
    EXPECT_FALSE(bend.enabled());
}

TEST_F(RunControllerTest, PowerUpsLand100UnitsFurtherEachTimeAndAnyTemplateCanCome) {
    auto& controller = makeController();
    controller.powerUps = {recorded("magnet"), recorded("jet pack")};
    placeRunner(1000.f);
    // The runner stands still, so the distance grows with the count alone: 1100, 1200, then 1300.
    for (int n = 1; n <= 3; ++n) {
        controller.GeneratePowerUps();
        dl::SceneObject& p = *made.back().object;
        EXPECT_EQ(p.name(), "powerUp" + std::to_string(n));
        EXPECT_EQ(p.transform().position(), (Vec3{0.f, 2.f, 1000.f + 100.f * n}));
    }
    // Unlike the track segments, the last template of this list is drawn too; the 40 further draws
    // give both names their chance.
    for (int i = 0; i < 40; ++i) controller.GeneratePowerUps();
    std::vector<std::string> from = madeFrom();
    EXPECT_EQ(std::set<std::string>(from.begin(), from.end()),
              (std::set<std::string>{"magnet", "jet pack"}));
}

// Only the name wraps. The fourth group is "Coin 0" again, yet it lands at 40 + 80 x 4 = 360, so a
// name does not identify one group.
TEST_F(RunControllerTest, CoinGroupsLand80UnitsFurtherEachTimeWithWrappingNames) {
    auto& controller = makeController();
    controller.coins = {recorded("line"), recorded("arc"), recorded("zigzag")};
    placeRunner(40.f);
    const char* names[] = {"Coin 0", "Coin 1", "Coin 2", "Coin 0"};
    for (int n = 1; n <= 4; ++n) {
        controller.GenerateCoins();
        dl::SceneObject& group = *made.back().object;
        EXPECT_EQ(group.name(), names[n - 1]);
        EXPECT_EQ(group.transform().position(), (Vec3{0.f, 1.5f, 40.f + 80.f * n}));
    }
}

TEST_F(RunControllerTest, FlightCoinsLineUpHighAheadAndGoWhenTheFlightEnds) {
    auto& controller = makeController();
    controller.coins_FlyMode = {recorded("high"), recorded("never")};
    dl::Prefs::setInt("FlyPower_Ingame", 4);
    placeRunner(100.f);
    controller.GenerateCoins_FlyMode();
    ASSERT_EQ(made.size(), 15u);
    // The groups stand 80 apart, from 180 to 1300. "never" is last in its list and so is not
    // drawn, as with the segments.
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].from, "high");
        EXPECT_EQ(made[i].object->transform().position(),
                  (Vec3{0.f, 21.5f, 100.f + 80.f * static_cast<float>(i + 1)}));
    }
    // An enabled controller subscribes to this event, which is how the end of a flight reaches its
    // coins.
    PlayerController_QLMTone::DestroyUpCoins.raise(nullptr, dl::EventArgs{});
    engine.runFrames(1);
    EXPECT_TRUE(alive().empty());
    // The objects are gone but the list keeps its 15 entries, so its size does not tell how many
    // coins are still in the scene.
    EXPECT_EQ(controller.upCoins.size(), 15u);
}

TEST_F(RunControllerTest, WeaponIsThrownOnlyAtFullTimeScale) {
    auto& controller = makeController();
    controller.shuriken = recorded("weapon");
    placeRunner(30.f);
    struct Throw {
        float timeScale;
        const char* name;  // nullptr: nothing thrown
    };
    // Half speed is refused just like a full stop. The refused call between the two throws shows
    // that only a real throw moves countShuriken on: the names run 0, 1 without a gap.
    for (Throw t : {Throw{0.f, nullptr}, Throw{0.5f, nullptr}, Throw{1.f, "shuriken0"},
                    Throw{0.f, nullptr}, Throw{1.f, "shuriken1"}}) {
        std::size_t before = made.size();
        dl::Time::setTimeScale(t.timeScale);
        controller.GenerateWeapon();
        if (!t.name) {
            EXPECT_EQ(made.size(), before);
            continue;
        }
        ASSERT_EQ(made.size(), before + 1);
        EXPECT_EQ(made.back().object->name(), t.name);
        EXPECT_EQ(made.back().object->transform().position(), (Vec3{0.f, 0.07f, 32.f}));
    }
    EXPECT_EQ(controller.countShuriken, 2);
    dl::Time::setTimeScale(1.f);
}

TEST_F(RunControllerTest, BreakEffectsAppearAheadOfTheRunnerOrWhereTheWeaponHit) {
    struct Case {
        bool pot;
        bool byRunner;
        Vec3 at;
    };
    for (Case c : {Case{false, true, {0.f, 0.f, 52.f}}, Case{false, false, {2.f, 1.f, 70.f}},
                   Case{true, true, {0.f, 0.f, 52.f}}, Case{true, false, {-2.f, 1.f, 80.f}}}) {
        made.clear();
        auto& controller = makeController();
        controller.brokenBarrel = recorded("barrel bits");
        controller.brokenPot = recorded("pot bits");
        placeRunner(50.f);
        // Both places are set in each case and differ, so taking the pot's for the barrel's would
        // show.
        ShurikenController::brokenBarrrel = {2.f, 1.f, 70.f};
        ShurikenController::brokenPot = {-2.f, 1.f, 80.f};
        // A reference, so that the assignment below sets the static itself. True puts the effect 2
        // units ahead of the runner (50 + 2 = 52), false at the place stored by the weapon. The
        // call must clear the flag, or the next break would be taken for the runner's.
        bool& flag = c.pot ? PlayerController_QLMTone::isPotBroken
                           : PlayerController_QLMTone::isBarrelBroken;
        flag = c.byRunner;
        if (c.pot)
            controller.GenerateBrokenPots();
        else
            controller.GenerateBrokenBarrel();
        ASSERT_EQ(made.size(), 1u);
        dl::ObjectRef effect = made[0].object;
        EXPECT_EQ(made[0].from, c.pot ? "pot bits" : "barrel bits");
        EXPECT_EQ((c.pot ? controller.pot : controller.barrel).get(), effect.get());
        EXPECT_EQ(effect->transform().position(), c.at);
        EXPECT_FALSE(flag);
        // The effect lasts about 1 s: still there at 0.9 s, gone by 1.1 s.
        engine.runSeconds(0.9);
        EXPECT_TRUE(effect);
        engine.runSeconds(0.2);
        EXPECT_FALSE(effect);
        dl::SceneObject::destroy(&controller.object());
        engine.runFrames(1);
    }
}

}  // namespace
