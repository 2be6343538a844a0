#include <algorithm>
#include <string>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "menus/CharacterOffers.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerController_QLMTone.h"
#include "scenes/shared/CharacterLooks.h"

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

namespace {

struct NamedLook {
    int index;
    // The shirt's colour says the element of the name.
    bool (*saysIt)(const dl::Vec4& shirt);
};

}  // namespace

// Each runner of the choice wears what its name says: the name on the character screen is
// the figure's, every ninja wears a hood or a headband, and the shirt has the colour of its
// element (the plain ninja in black).
TEST(RunnerLooks, EachRunnersLookSaysItsName) {
    const NamedLook looks[] = {
        {0, [](const dl::Vec4& c) { return std::max({c.r, c.g, c.b}) < 0.3f; }},
        {1, [](const dl::Vec4& c) { return c.r > c.g + 0.4f && c.r > c.b + 0.4f; }},
        {2, [](const dl::Vec4& c) { return c.r > c.b + 0.2f && c.g > c.b + 0.1f && c.r < 0.7f; }},
        {3, [](const dl::Vec4& c) { return c.b > c.r + 0.4f && c.b > c.g + 0.2f; }},
    };
    for (const NamedLook& l : looks) {
        const dl::CharacterLook& look = dl::characterLooks().at(static_cast<std::size_t>(l.index));
        const char* name = kCharacterOffers[static_cast<std::size_t>(l.index)].name;
        SCOPED_TRACE(name);
        EXPECT_EQ(look.name, name);
        EXPECT_TRUE(look.build.hair == dl::HairStyle::Hood || look.build.hair == dl::HairStyle::Band);
        EXPECT_TRUE(l.saysIt(look.palette.shirt));
    }
}
