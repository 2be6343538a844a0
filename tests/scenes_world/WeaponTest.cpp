/*
 * Throws the shuriken at real obstacle groups and checks what is left after the physics has run.
 * Each test clones a group at z = 20 and a weapon at z = 2 in a chosen lane, then runs the engine
 * for a fixed time. Object references taken before the run tell whether a piece has been destroyed
 * since.
 */
#include "engine/physics/Rigidbody.h"
#include "tests/scenes_world/WorldFixture.h"

namespace world_test {
namespace {

class WeaponTest : public WorldTest {
  protected:
    // ADD_FAILURE records the miss but does not stop the test, so a reference must still be
    // returned; the first group stands in, which needs a list that isn't empty.
    const dl::Template& group(const std::string& name) {
        for (const dl::Template& t : content.obstaclesGroup)
            if (t.name() == name) return t;
        ADD_FAILURE() << "no group " << name;
        return content.obstaclesGroup.front();
    }
};

// The run controller throws from just above the runner's feet.
constexpr float kThrowHeight = 0.09f;
TEST_F(WeaponTest, ShattersOnABarrierAhead) {
    group("Hurdles").clone({0.f, 0.f, 20.f});
    dl::SceneObject* weapon = content.shuriken.clone({0.f, kThrowHeight, 2.f});
    dl::ObjectRef thrown(weapon);
    engine.runSeconds(1.f);
    EXPECT_TRUE(dl::Log::contains("Shriken touches"));
    EXPECT_FALSE(thrown);
}

TEST_F(WeaponTest, KnocksASwordOutOfItsGroup) {
    dl::SceneObject* swords = group("Blades").clone({0.f, 0.f, 20.f});
    // The test relies on the group's first child being a sword, and the name check below stops it
    // if the order of children changes.
    dl::ObjectRef sword(&swords->childObject(0));
    ASSERT_NE(sword->name().find("Sword"), std::string::npos);
    content.shuriken.clone({dl::kLaneX[0], kThrowHeight, 2.f});
    // Two stages: after 0.6 s the sword still exists but has lost its parent and gained a body; 3
    // s later it is gone.
    engine.runSeconds(0.6f);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->transform().parent(), nullptr);
    EXPECT_NE(sword->getComponent<dl::Rigidbody>(), nullptr);
    engine.runSeconds(3.f);
    EXPECT_FALSE(sword);
}

// The look-ahead ray finds the barrel in the middle lane; the run controller puts the broken
// barrel where it stood.
TEST_F(WeaponTest, BreaksABarrelAheadAndLeavesItsShardsThere) {
    dl::SceneObject& holder = dl::SceneObject::create("GameController");
    holder.setTag("GameController");
    auto& run = holder.addComponent<GameControllerQLMTONE>();
    run.brokenBarrel = content.brokenBarrel;
    // The local variable hides the fixture's group(), hence the explicit this.
    dl::SceneObject* group = this->group("Breakables").clone({0.f, 0.f, 20.f});
    dl::ObjectRef barrel;
    for (dl::SceneObject* o : treeOf(*group))
        if (o->tag() == "Barrel") barrel = o;
    ASSERT_TRUE(barrel);
    // Copied before the throw, because the barrel no longer exists when the position is compared.
    dl::Vec3 stood = barrel->transform().position();
    content.shuriken.clone({dl::kLaneX[1], kThrowHeight, 2.f});
    engine.runSeconds(0.5f);
    EXPECT_FALSE(barrel);
    ASSERT_TRUE(run.barrel);
    EXPECT_NEAR(glm::distance(run.barrel->transform().position(), stood), 0.f, 1e-3f);
}

}  // namespace
}  // namespace world_test
