/*
 * Runs the track's small behaviours on a real engine and checks what they leave behind: distance
 * moved, objects still alive, flags, prefs and texture offsets. Tests that depend on sight set up
 * rendering and a camera first, the jump pad test adds physics, and the rest need neither. Each
 * test builds its objects in code, advances the engine by frames or seconds, then reads the
 * result. Cases looped inside one test share the same engine and clock, so their order matters
 * where a behaviour keeps state from one object to the next.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "links/SoundController.h"
#include "player/InputController.h"
#include "tests/track/TrackFixture.h"
#include "track/CoinRandomActivation.h"
#include "track/Destroyer.h"
#include "track/DoubleJumpMover.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/ScrolingTexture.h"
#include "track/ScrollingUv.h"

using namespace track_test;
using dl::Vec3;

namespace {

class TrackPropsTest : public TrackTest {
  protected:
    // A camera at the origin looking down the track (+z), 100 units deep.
    void lookDownTheTrack() {
        useRender();
        dl::SceneObject& cam = dl::SceneObject::create("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<dl::Camera>().farClip = 100.f;
    }

    // Mesh and material are made anew on each call, so scrolling one thing's texture leaves the
    // others alone.
    static dl::SceneObject& visibleThing(const std::string& name, const Vec3& at) {
        dl::SceneObject& o = dl::SceneObject::create(name);
        o.transform().setPosition(at);
        o.addComponent<dl::MeshRenderer>(std::make_shared<dl::Mesh>(dl::Primitives::box()),
                                         dl::Material::make(dl::Vec4{1.f}));
        return o;
    }
};

// Movement is measured as start z minus current z, so a positive distance is towards the runner:
// the cart in view goes from 30 to about 10. The 0.4 tolerance has to cover the cart's late start,
// which at 60 frames a second costs 20 / 60 = 0.33 units.
TEST_F(TrackPropsTest, MovingObstaclesDriveAtTheRunnerButCartsWaitToBeSeen) {
    lookDownTheTrack();
    struct Case {
        const char* what;
        bool cart;
        float startZ;  // 30: in view; -30: behind the camera
        float movedIn1s;
    };
    for (Case c :
         {Case{"obstacle out of view", false, -30.f, 10.f},
          Case{"obstacle in view", false, 30.f, 10.f}, Case{"cart never seen", true, -30.f, 0.f},
          Case{"cart in view", true, 30.f, 20.f}}) {
        dl::SceneObject& o = visibleThing(c.what, {0.f, 0.f, c.startZ});
        if (c.cart)
            o.addComponent<ObstacleMoving_Cart>();
        else
            o.addComponent<ObstacleMoving>();
        engine.runSeconds(1.0);
        // A cart starts the frame after it is first seen: one frame short of the full second.
        EXPECT_NEAR(c.startZ - o.transform().position().z, c.movedIn1s, 0.4f) << c.what;
        dl::SceneObject::destroy(&o);
        engine.runFrames(1);
    }
}

// The two objects differ only in whether the camera, at z = 0 and facing +z, ever sees them. The
// one behind it never gets its seen flag set, so no removal is scheduled however long the test
// runs.
TEST_F(TrackPropsTest, DestroyerRemovesWhatLeftTheView6SecondsLaterAndKeepsTheUnseen) {
    lookDownTheTrack();
    dl::SceneObject& seen = visibleThing("seen", {0.f, 0.f, 20.f});
    seen.addComponent<Destroyer>();
    // The reference turns false once its object is gone, so it can still be tested after the
    // removal, when the plain C++ reference can't be used.
    dl::ObjectRef passed = &seen;
    dl::SceneObject& hidden = visibleThing("never seen", {0.f, 0.f, -20.f});
    hidden.addComponent<Destroyer>();
    dl::ObjectRef unseen = &hidden;
    engine.runFrames(3);
    seen.transform().setPosition({0.f, 0.f, -20.f});  // the runner went past it
    // The move has to be noticed as a loss of view before the 6 s start; 5.9 s then falls just
    // short of the removal and 0.2 s more goes past it.
    engine.runFrames(1);
    engine.runSeconds(5.9);
    EXPECT_TRUE(passed);
    engine.runSeconds(0.2);
    EXPECT_FALSE(passed);
    engine.runSeconds(30.0);
    EXPECT_TRUE(unseen);
}

TEST_F(TrackPropsTest, JumpPadLaunchesTheFirstToucherOnly) {
    usePhysics();
    dl::SceneObject& speakers = dl::SceneObject::create("sound");
    auto& sound = speakers.addComponent<SoundController>();
    sound.audioSources = {&speakers.addComponent<dl::AudioSource>(),
                          &speakers.addComponent<dl::AudioSource>()};
    sound.ClipsName = {"jumpTrigger"};
    // The whole test lasts 3 cases of 101 frames at 0.02 s, about 6 s, so a 60 s clip started by
    // the first launch is still sounding at the final checks.
    sound.Clips = {dl::AudioClip::silence("jumpTrigger", 60.0)};
    auto& input = dl::SceneObject::create("input").addComponent<InputController>();
    input.setEnabled(false);  // only its jump flag matters here

    struct Case {
        const char* tag;
        bool launches;
    };
    for (Case c : {Case{"Player", true}, Case{"coinTrigger", true}, Case{"Obstacle", false}}) {
        dl::SceneObject& pad = dl::SceneObject::create("pad");
        pad.transform().setPosition({0.f, 0.5f, 5.f});
        pad.addComponent<dl::BoxCollider>(Vec3{2.f, 1.f, 1.f}).setTrigger(true);
        pad.addComponent<DoubleJumpMover>();
        dl::SceneObject& toucher = dl::SceneObject::create("toucher");
        toucher.setTag(c.tag);
        auto& capsule =
            toucher.addComponent<dl::CharacterController>(0.5f, 2.f, Vec3{0.f, 1.f, 0.f});
        int launches = 0;
        // The second pass walks the same toucher over the same pad again. Both flags are cleared
        // first, so a repeated launch would raise the count to 2.
        for (int pass = 0; pass < 2; ++pass) {
            PlayerController_QLMTone::doubleJump = false;
            input.isJump = false;
            toucher.transform().setPosition({0.f, 0.f, 0.f});
            // 50 steps of 0.2 carry the toucher from z = 0 to 10, right through the pad at 4.5 to
            // 5.5; each step is shorter than the pad is deep, so no frame jumps over it.
            for (int i = 0; i < 50; ++i) {
                capsule.move({0.f, 0.f, 0.2f});
                engine.frame(0.02f);
            }
            EXPECT_EQ(input.isJump, PlayerController_QLMTone::doubleJump) << c.tag;
            launches += PlayerController_QLMTone::doubleJump;
        }
        EXPECT_EQ(launches, c.launches ? 1 : 0) << c.tag;
        EXPECT_EQ(pad.getComponent<dl::BoxCollider>()->enabled(), !c.launches) << c.tag;
        dl::SceneObject::destroy(&pad);
        dl::SceneObject::destroy(&toucher);
        engine.frame(0.02f);
    }
    // Two of the three cases launch, and each launch starts one clip on a source of its own; the
    // obstacle adds none.
    EXPECT_EQ(sound.audioSources[0]->soundingCount(), 1);
    EXPECT_EQ(sound.audioSources[1]->soundingCount(), 1);
}

// The delays are gaps between boxes, not absolute times: the boxes appear at about 0, 10, 55 and
// 65 s. Only the first and last are at least 60 s apart, and the saved count rises only with a
// release.
TEST_F(TrackPropsTest, OnlyOneBoxPer60SecondsReleasesAPowerUp) {
    auto makeBox = [](const std::string& name) {
        dl::SceneObject& box = dl::SceneObject::create(name);
        auto& select = box.addComponent<RandomPowerUpSelect>();
        for (const char* inside : {"magnet", "multiplier", "jet pack"}) {
            dl::SceneObject& p = dl::SceneObject::create(inside);
            p.transform().setParent(&box.transform());
            p.setActive(false);
            select.powerUps.push_back(&p);
        }
        return &select;
    };
    // Counts the power-ups switched on, and checks that each has also been detached from its box.
    auto released = [](RandomPowerUpSelect* box) {
        int n = 0;
        for (const dl::ObjectRef& p : box->powerUps) {
            if (!p->activeSelf()) continue;
            EXPECT_EQ(p->parentObject(), nullptr);
            ++n;
        }
        return n;
    };
    struct Box {
        double createdAfter;
        int released;
        int brokenCount;
    };
    for (Box b : {Box{0.0, 1, 1}, Box{10.0, 0, 1}, Box{45.0, 0, 1}, Box{10.0, 1, 2}}) {
        engine.runSeconds(b.createdAfter);
        RandomPowerUpSelect* box = makeBox("box");
        engine.runFrames(1);
        EXPECT_EQ(released(box), b.released) << "at " << dl::Time::timeSinceLevelLoad();
        EXPECT_EQ(dl::Prefs::getInt("brokenCount", 0), b.brokenCount);
    }
    EXPECT_EQ(RandomPowerUpSelect::ObjectCount, 2);
}

TEST_F(TrackPropsTest, TexturesScrollWithTheClockOrTheirOwnRate) {
    dl::SceneObject& road = visibleThing("road", {0.f, 0.f, 0.f});
    road.addComponent<ScrolingTexture>();
    dl::SceneObject& river = visibleThing("river", {0.f, 0.f, 0.f});
    auto& uv = river.addComponent<ScrollingUv>();
    uv.uvAnimationRate = {0.f, 2.f};
    engine.runSeconds(2.0);
    auto offset = [](dl::SceneObject& o) {
        return o.getComponent<dl::MeshRenderer>()->material().mainTextureOffset();
    };
    // No camera is set up, so scrolling does not depend on being seen. After 2 s the road has
    // moved 0.5 a second, and the river 2 s × 2 = 4.
    EXPECT_NEAR(offset(road).x, 1.f, 1e-3f);
    EXPECT_NEAR(offset(river).y, 4.f, 1e-3f);
    // Only the renderer is switched off; the scrolling behaviour keeps running.
    river.getComponent<dl::MeshRenderer>()->setEnabled(false);
    engine.runSeconds(1.0);
    EXPECT_NEAR(uv.uvOffset.y, 6.f, 1e-3f);  // the offset runs on; the hidden surface keeps its own
    EXPECT_NEAR(offset(river).y, 4.f, 1e-3f);
}

// All four coins start hidden, and one frame is enough for the group's start to show them. The
// coins come from the filled list, not from the group's children.
TEST_F(TrackPropsTest, CoinGroupsAppearComplete) {
    dl::SceneObject& group = dl::SceneObject::create("group");
    auto& activation = group.addComponent<CoinRandomActivation>();
    for (int i = 0; i < 4; ++i) {
        dl::SceneObject& coin = dl::SceneObject::create("coin");
        coin.transform().setParent(&group.transform());
        coin.setActive(false);
        activation.coins.push_back(&coin);
    }
    engine.runFrames(1);
    for (const dl::ObjectRef& coin : activation.coins) EXPECT_TRUE(coin->activeSelf());
}

}  // namespace
