/*
 * Clones the world's templates and checks that tags, layers, trigger flags and components agree
 * with what the runner's contact handling relies on. Most tests flatten a cloned tree with treeOf
 * and look at its objects one by one, counting what they meet so that an empty list cannot pass
 * unnoticed. The jump pad and the random box are also run for a while, to see their behaviour and
 * not just their make-up.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateNameHash.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/scenes_world/WorldFixture.h"
#include "track/Destroyer.h"
#include "track/DoubleJumpMover.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/WheelsRotating.h"
#include "track/laneBusy.h"

namespace world_test {
namespace {

class ContactRulesTest : public WorldTest {
  protected:
    // Returns the objects of all the clones in one flat list. z grows before each clone is placed,
    // so the first stands at 100, the second at 200, and neighbours do not overlap at one spot.
    std::vector<dl::SceneObject*> cloneAll(const std::vector<dl::Template>& templates) {
        std::vector<dl::SceneObject*> all;
        float z = 0.f;
        for (const dl::Template& t : templates) {
            std::vector<dl::SceneObject*> tree = treeOf(*t.clone({0.f, 0.f, z += 100.f}));
            all.insert(all.end(), tree.begin(), tree.end());
        }
        return all;
    }
};

// A failed ASSERT here leaves only this helper, so the calling test goes on to its next coin. The
// child count is asserted first because childObject(0) needs a child to return.
void expectCoin(dl::SceneObject& coin) {
    EXPECT_EQ(coin.tag(), "Coin");
    auto* box = coin.getComponent<dl::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_NE(coin.getComponent<coinControl>(), nullptr);
    ASSERT_GT(coin.childCount(), 0u);
    EXPECT_NE(coin.childObject(0).getComponent<dl::MeshRenderer>(), nullptr);
    // The coin hears that it left the view only through a renderer of its own.
    EXPECT_NE(coin.getComponent<dl::MeshRenderer>(), nullptr);
}

TEST_F(ContactRulesTest, CoinsCarryATriggerBoxTheirBehaviourAndTheModelAsFirstChild) {
    for (const auto* list : {&content.coins, &content.coins_FlyMode}) {
        int coins = 0;
        // A template may hold other objects besides coins, so those without the coin behaviour are
        // passed over; the minimum of 20 applies to each list separately.
        for (dl::SceneObject* o : cloneAll(*list))
            if (o->getComponent<coinControl>()) {
                expectCoin(*o);
                ++coins;
            }
        EXPECT_GE(coins, 20);
    }
}

// Sorts every collider by its trigger flag: a solid one must carry an Obstacle tag, and a trigger
// must be one of the four kinds listed below. A new kind of trigger in an obstacle group therefore
// fails here until it is added to that list.
TEST_F(ContactRulesTest, ObstacleGroupsFollowTheRunnersContactRules) {
    int swords = 0, barrels = 0, pots = 0, pads = 0, movers = 0, carts = 0;
    float z = 0.f;
    for (const dl::Template& group : content.obstaclesGroup) {
        SCOPED_TRACE(group.name());
        dl::SceneObject* root = group.clone({0.f, 0.f, z += 100.f});
        EXPECT_EQ(root->tag(), "Destroy");
        EXPECT_NE(root->getComponent<Destroyer>(), nullptr);
        EXPECT_NE(root->getComponent<dl::MeshRenderer>(), nullptr);
        for (dl::SceneObject* o : treeOf(*root)) {
            EXPECT_EQ(o->layer(), dl::kDefaultLayer) << o->name();
            for (dl::Collider* c : o->getComponents<dl::Collider>()) {
                if (!c->isTrigger()) {
                    EXPECT_TRUE(o->tagContains("Obstacle")) << o->name();
                } else {
                    // The first two tags must match exactly, while DoubleJump may be just part of
                    // the tag. A laneBusy component is enough by itself, whatever the tag.
                    bool known = o->tag() == "Barrel" || o->tag() == "Pots" ||
                                 o->tagContains("DoubleJump") || o->getComponent<laneBusy>();
                    EXPECT_TRUE(known) << o->name() << " tagged " << o->tag();
                }
            }
            if (o->name().find("Sword") != std::string::npos) {
                ++swords;
                EXPECT_TRUE(o->tagContains("Obstacle"));
                EXPECT_FALSE(o->getComponent<dl::Collider>()->isTrigger());
            }
            // The comparison adds 1 when it holds and 0 when it does not.
            barrels += o->tag() == "Barrel";
            pots += o->tag() == "Pots";
            if (auto* pad = o->getComponent<DoubleJumpMover>()) {
                ++pads;
                EXPECT_TRUE(pad->DoubleJumpTriggerAnim);
            }
            movers += o->getComponent<ObstacleMoving>() != nullptr;
            if (o->getComponent<ObstacleMoving_Cart>()) {
                ++carts;
                EXPECT_NE(o->getComponentInChildren<WheelsRotating>(), nullptr);
            }
        }
    }
    // The checks on swords, pads and carts sit inside conditions, so a count of zero would mean
    // they never ran.
    for (int count : {swords, barrels, pots, pads, movers, carts}) EXPECT_GT(count, 0);
}

TEST_F(ContactRulesTest, AJumpPadsAnimatorBouncesOnItsTriggerAndSettles) {
    dl::SceneObject* pad = nullptr;
    // Keeps the last pad found across all groups; any one will do.
    for (const dl::Template& group : content.obstaclesGroup)
        for (dl::SceneObject* o : treeOf(*group.clone({0.f, 0.f, 0.f})))
            if (o->getComponent<DoubleJumpMover>()) pad = o;
    ASSERT_NE(pad, nullptr);
    dl::Animator& animator = *pad->getComponent<DoubleJumpMover>()->DoubleJumpTriggerAnim;
    animator.advance(0.1f);
    const auto idle = dl::stateNameHash("Base Layer.Idle");
    EXPECT_EQ(animator.currentStateHash(0), idle);
    animator.setTrigger("DoubleJumpTrigger");
    animator.advance(0.1f);
    EXPECT_EQ(animator.currentStateHash(0), dl::stateNameHash("Base Layer.Bounce"));
    // Ten steps of 0.1 s give the bounce a full second to play out, and the trigger must not start
    // it again.
    for (int i = 0; i < 10; ++i) animator.advance(0.1f);
    EXPECT_EQ(animator.currentStateHash(0), idle);
}

TEST_F(ContactRulesTest, PowerUpsAreTriggersTaggedWithTheirPower) {
    std::vector<std::string> tags;
    // The last entry is left out, so the four tags expected below imply a list of five. Writing i
    // + 1 < size() instead of i < size() - 1 keeps an empty list from wrapping round to a huge
    // unsigned bound.
    for (std::size_t i = 0; i + 1 < content.powerUps.size(); ++i) {
        dl::SceneObject* power = content.powerUps[i].clone({0.f, 2.f, 100.f * i});
        tags.push_back(power->tag());
        auto* box = power->getComponent<dl::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
    }
    // Comparing whole vectors checks the order and the number of power-ups as well as their tags.
    EXPECT_EQ(tags, (std::vector<std::string>{"Magnet", "Multiplier", "FlyMode", "JumpMode"}));
}

TEST_F(ContactRulesTest, TheFirstPowerUpBoxReleasesOneOfItsHiddenPowerUps) {
    dl::SceneObject* box = content.randomPowerUpBox.clone({0.f, 2.f, 100.f});
    auto* select = box->getComponent<RandomPowerUpSelect>();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->powerUps.size(), 4u);
    for (const dl::ObjectRef& p : select->powerUps) EXPECT_FALSE(p->activeSelf());
    // The choice is made within a single frame; until then all four are inactive, as checked
    // above.
    engine.runFrames(1);
    int released = 0;
    for (const dl::ObjectRef& p : select->powerUps)
        if (p->activeInHierarchy()) {
            ++released;
            // The released power-up has left the box's tree, so it no longer depends on the box
            // being active, and it must still stand at the box's distance of 100.
            EXPECT_EQ(p->transform().parent(), nullptr);
            EXPECT_NEAR(p->transform().position().z, 100.f, 1e-3f);
        }
    EXPECT_EQ(released, 1);
}

TEST_F(ContactRulesTest, ShardsOfBreakEffectsIgnoreTheTrackAndTheRays) {
    for (const dl::Template* effect : {&content.brokenBarrel, &content.brokenPot}) {
        int shards = 0;
        for (dl::SceneObject* o : treeOf(*effect->clone({0.f, 0.f, 10.f})))
            if (o->getComponent<dl::Rigidbody>()) {
                ++shards;
                // This is the opposite of the obstacle groups, whose objects must all be on the
                // default layer. Only pieces with a Rigidbody count as shards; other objects in
                // the effect are not checked.
                EXPECT_EQ(o->layer(), dl::kIgnoreRaycastLayer);
            }
        EXPECT_GT(shards, 0);
    }
}

TEST_F(ContactRulesTest, TheWeaponIsASolidThatFliesAndShatters) {
    dl::SceneObject* weapon = content.shuriken.clone({0.f, 0.f, 0.f});
    auto* flight = weapon->getComponent<ShurikenController>();
    ASSERT_NE(flight, nullptr);
    EXPECT_GT(flight->speed, 40.f);  // outruns the runner at top speed
    EXPECT_TRUE(flight->particalEffect);
    auto* collider = weapon->getComponent<dl::Collider>();
    ASSERT_NE(collider, nullptr);
    // Being solid, it must be noticed through collisions and not through trigger contacts.
    EXPECT_FALSE(collider->isTrigger());
}

}  // namespace
}  // namespace world_test
