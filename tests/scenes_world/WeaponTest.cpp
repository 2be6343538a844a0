#include "engine/physics/Rigidbody.h"
#include "tests/scenes_world/WorldFixture.h"

namespace world_test {
namespace {

class WeaponTest : public WorldTest {
  protected:
    const dl::Template& group(const std::string& name) {
        for (const dl::Template& t : content.obstaclesGroup)
            if (t.name() == name) return t;
        ADD_FAILURE() << "no group " << name;
        return content.obstaclesGroup.front();
    }
};

// The weapon is thrown from just ahead of the runner's feet.
TEST_F(WeaponTest, ShattersOnABarrierAhead) {
    group("Hurdles").clone({0.f, 0.f, 20.f});
    dl::SceneObject* weapon = content.shuriken.clone({0.f, 0.4f, 2.f});
    dl::ObjectRef thrown(weapon);
    engine.runSeconds(1.f);
    EXPECT_TRUE(dl::Log::contains("Shriken touches"));
    EXPECT_FALSE(thrown);
}

TEST_F(WeaponTest, KnocksASwordOutOfItsGroup) {
    dl::SceneObject* swords = group("Blades").clone({0.f, 0.f, 20.f});
    dl::ObjectRef sword(&swords->childObject(0));
    ASSERT_NE(sword->name().find("Sword"), std::string::npos);
    content.shuriken.clone({dl::kLaneX[0], 0.4f, 2.f});
    engine.runSeconds(0.6f);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->transform().parent(), nullptr);
    EXPECT_NE(sword->getComponent<dl::Rigidbody>(), nullptr);
    engine.runSeconds(3.f);
    EXPECT_FALSE(sword);
}

}  // namespace
}  // namespace world_test
