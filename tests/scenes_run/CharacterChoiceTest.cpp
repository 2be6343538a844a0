#include <string>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerController_QLMTone.h"

namespace {

class CharacterChoice : public RunSceneFixture, public ::testing::WithParamInterface<int> {};

bool isBelow(const dl::ObjectRef& object, const dl::ObjectRef& ancestor) {
    for (const dl::Transform* t = &object->transform(); t; t = t->parent())
        if (&t->object() == ancestor.get()) return true;
    return false;
}

}  // namespace

// The run shows the character chosen in the menu, dressed in its own colours, posed by its
// animator, with the jump shoes and the jet pack fitted to it.
TEST_P(CharacterChoice, TheChosenCharacterRunsInItsColours) {
    const int chosen = GetParam();
    Playerselection_QLmtone::PlayerIndex = chosen;
    open("gamePlay");
    PlayerController_QLMTone& r = runner();
    ASSERT_EQ(r.playerMesh.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.playerMesh[static_cast<std::size_t>(i)]->activeSelf(), i == chosen) << i;
    EXPECT_EQ(r.playerMaterial->mainTexture(), r.playerTextures[static_cast<std::size_t>(chosen)]);
    ASSERT_TRUE(r.playerAnimator);
    EXPECT_TRUE(
        isBelow(&r.playerAnimator->object(), r.playerMesh[static_cast<std::size_t>(chosen)]));
    const dl::ObjectRef& figure = r.playerMesh[static_cast<std::size_t>(chosen)];
    EXPECT_TRUE(isBelow(r.shoe1, figure));
    EXPECT_TRUE(isBelow(r.shoe2, figure));
    EXPECT_TRUE(isBelow(r.powerObj_JetPack, figure));
    EXPECT_FALSE(r.shoe1->activeSelf());  // until the shoes are picked up
    tapStart();
    runSeconds(0.5);
    EXPECT_TRUE(runnerInState("Base Layer.Run"));
}

INSTANTIATE_TEST_SUITE_P(AllSix, CharacterChoice, ::testing::Range(0, 6),
                         [](const auto& info) { return "Character" + std::to_string(info.param); });
