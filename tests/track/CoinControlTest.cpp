/*
 * Tests coinControl by cloning one template and watching the clones while the engine steps. The
 * magnet tests raise the player's static events and compare the size of the coin's box. The spin
 * tests read the child model's rotation, which depends on a process-wide turn counter. The flight
 * tests call MoveToPlayer, then bracket each delay with one check just before it and one just
 * after. The base fixture resets the shared statics around each test, and the two tests that
 * depend on visibility call useRender before creating anything.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/track/TrackFixture.h"

using namespace track_test;
using dl::Vec3;

namespace {

// Notes when its object leaves the view.
class ViewWatcher : public dl::Behaviour {
  public:
    // Negative means still in view. Level time starts at zero, so a real reading can't be mistaken
    // for it.
    float hiddenAt = -1.f;

  protected:
    void onBecameInvisible() override { hiddenAt = dl::Time::timeSinceLevelLoad(); }
};

class CoinControlTest : public TrackTest {
  protected:
    CoinControlTest() {
        // The builder runs once per clone, so coins share no mesh or material. coinControl is
        // added last, when the box, the renderer and the child model are already there.
        coinTemplate = recorded(
            "coin",
            [](dl::SceneObject& root) {
                root.addComponent<dl::BoxCollider>(Vec3{1.f, 1.f, 1.f}).setTrigger(true);
                root.addComponent<dl::MeshRenderer>(
                    std::make_shared<dl::Mesh>(dl::Primitives::disc()),
                    dl::Material::make(dl::Vec4{1.f}));
                dl::SceneObject& model = dl::SceneObject::create("model");
                model.transform().setParent(&root.transform(), false);
                root.addComponent<coinControl>();
            },
            "Coin");
    }

    coinControl& makeCoin(const Vec3& at = {0.f, 1.f, 10.f}) {
        dl::SceneObject* coin = coinTemplate.clone(at);
        return *coin->getComponent<coinControl>();
    }

    // A missing box gives a size of -1, which matches no expected size, so the comparison fails
    // instead of dereferencing null.
    static Vec3 boxSize(coinControl& coin) {
        auto* box = coin.object().getComponent<dl::BoxCollider>();
        return box ? box->size() : Vec3{-1.f};
    }

    static void raise(dl::GameEvent& event) { event.raise(nullptr, dl::EventArgs{}); }

    // Runs the creation steps without a physics step (the coins spin on each step).
    void startWithoutSpinning() { engine.frame(0.001f); }

    dl::Template coinTemplate;
};

const Vec3 kRestingBox{1.f, 4.3f, 1.f};  // the template's box, 3.3 taller
const Vec3 kMagnetBox{7.f, 7.f, 7.f};

TEST_F(CoinControlTest, MagnetWidensEveryBoxAndItsEndRestoresTheEnabledSize) {
    struct Case {
        const char* what;
        bool magnetOnAtCreation;
        Vec3 atStart;
    };
    for (Case c : {Case{"made before the magnet", false, kRestingBox},
                   Case{"made while the magnet is on", true, kMagnetBox}}) {
        // Set before the coin exists, because the coin picks its first box size from this flag as
        // it starts.
        coinControl::isONMagetPower = c.magnetOnAtCreation;
        coinControl& coin = makeCoin();
        startWithoutSpinning();
        EXPECT_EQ(boxSize(coin), c.atStart) << c.what;
        // The resting size is remembered even by a coin that starts at 7 x 7 x 7. Without that,
        // the end of the magnet would have nothing smaller to return to.
        EXPECT_EQ(coin.originalScale, kRestingBox) << c.what;
        raise(PlayerController_QLMTone::switchOnMagnetPower);
        EXPECT_EQ(boxSize(coin), kMagnetBox) << c.what;
        EXPECT_TRUE(coinControl::isONMagetPower);
        raise(PlayerController_QLMTone::switchOFFMagnetPower);
        EXPECT_EQ(boxSize(coin), kRestingBox) << c.what;
        EXPECT_FALSE(coinControl::isONMagetPower);
        // The frame lets the destruction finish, so the first coin no longer answers the events
        // raised for the second.
        dl::SceneObject::destroy(&coin.object());
        engine.runFrames(1);
    }
}

TEST_F(CoinControlTest, APickedUpCoinIgnoresTheMagnet) {
    coinControl& taken = makeCoin();
    coinControl& resting = makeCoin({0.f, 1.f, 20.f});
    startWithoutSpinning();
    taken.MoveToPlayer();
    raise(PlayerController_QLMTone::switchOnMagnetPower);
    // The coin drops its own pointer at once, but the component is only gone after the next frame,
    // hence the second check further down.
    EXPECT_FALSE(taken.box);
    EXPECT_EQ(boxSize(resting), kMagnetBox);
    engine.runFrames(1);
    EXPECT_EQ(taken.object().getComponent<dl::BoxCollider>(), nullptr);
    raise(PlayerController_QLMTone::switchOFFMagnetPower);
    // Called with the box gone: a coin without one must come through this unharmed.
    taken.resetSize();
    EXPECT_EQ(boxSize(resting), kRestingBox);
}

TEST_F(CoinControlTest, EachCoinOfTheProcessStarts4DegreesFurtherRound) {
    std::vector<coinControl*> coins;
    for (int i = 0; i < 4; ++i) coins.push_back(&makeCoin({0.f, 1.f, 10.f + i}));
    startWithoutSpinning();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(coins[i]->coinTrans->localEulerAngles().y, 4.f * i, 1e-3f) << "coin " << i;
    // The fixture set the counter to 0, so the coins start at 0, 4, 8 and 12 degrees and the
    // counter ends at 4 x 4 = 16.
    EXPECT_EQ(coinControl::turnCount, 16);
}

// A coin out of sight sits out the steps; once seen it stands where it would have spun to.
TEST_F(CoinControlTest, ACoinFirstSeenLateHasTurnedByEveryStepItMissed) {
    useRender();
    dl::SceneObject& cam = dl::SceneObject::create("Main Camera");
    cam.addComponent<dl::Camera>().farClip = 100.f;
    coinControl& seen = makeCoin({0.f, 1.f, 10.f});
    coinControl& late = makeCoin({0.f, 1.f, 500.f});
    engine.runFrames(37);  // about 30 steps
    // At z = 500 the coin is beyond the far clip of 100. As the second coin made, it starts at 4
    // degrees and has stayed there.
    EXPECT_NEAR(late.coinTrans->localEulerAngles().y, 4.f, 1e-3f) << "resting at its start";
    late.object().transform().setPosition({0.f, 1.f, 10.f});
    engine.runFrames(1);  // seen at the end of the frame, before it is drawn
    const auto turn = [](const coinControl& c) { return c.coinTrans->localRotation(); };
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1. The expected turn is the seen coin's plus the 4 degrees between their starts.
    EXPECT_NEAR(std::abs(glm::dot(turn(late), turn(seen) * dl::fromEulerDegrees({0.f, 4.f, 0.f}))),
                1.f, 1e-5f);
}

TEST_F(CoinControlTest, ACoinCaughtBy4UnitsGoesASecondLater) {
    // The runner at 10 and the coin at 7 are 3 units apart, inside the catching distance of 4.
    placeRunner(10.f);
    coinControl& coin = makeCoin({0.f, 1.f, 7.f});
    dl::ObjectRef ref = &coin.object();
    coin.MoveToPlayer();
    engine.runSeconds(0.04);  // a physics step, still before MoveCoinAway
    EXPECT_FALSE(coin.moveToPlayer);
    EXPECT_TRUE(coin.moveToCoinTarget);
    engine.runSeconds(0.9);
    EXPECT_TRUE(ref);
    engine.runSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(CoinControlTest, AFarCoinTurnsToTheHudAfter005SecondsAndGoesASecondAfterLeavingTheView) {
    useRender();
    dl::SceneObject& cam = dl::SceneObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<dl::Camera>().farClip = 100.f;
    auto& controller = makeController();
    placeRunner(-1000.f);  // never within 4 units
    coinControl& coin = makeCoin({0.f, 1.f, 10.f});
    auto& watcher = coin.object().addComponent<ViewWatcher>();
    dl::ObjectRef ref = &coin.object();
    engine.runFrames(2);
    coin.MoveToPlayer();
    engine.runSeconds(0.035);
    EXPECT_TRUE(coin.moveToPlayer);
    engine.runSeconds(0.03);
    EXPECT_FALSE(coin.moveToPlayer);
    EXPECT_TRUE(coin.moveToCoinTarget);

    while (watcher.hiddenAt < 0.f && dl::Time::timeSinceLevelLoad() < 30.f) engine.runFrames(1);
    // The loop above gives up at 30 s of level time, so a coin that never leaves the view fails
    // here instead of hanging the run.
    ASSERT_GE(watcher.hiddenAt, 0.f);
    const Vec3 hudTarget = controller.mainCameraTrans->position() + Vec3{-320.f, 500.f, 860.f};
    EXPECT_EQ(coin.newCoinPostionTarget, hudTarget);
    // Counted from the moment the coin left the view: still there after 0.9 s, gone by 1.1 s.
    engine.runSeconds(0.9);
    EXPECT_TRUE(ref);
    engine.runSeconds(0.2);
    EXPECT_FALSE(ref);
}

}  // namespace
