/*
 * Gathers the templates of the world content into one labelled list and clones each of them for
 * real inside the test engine. One test steps all the clones together for a few seconds and
 * expects an empty log; the other clones each template twice and compares the two trees object by
 * object. The labels feed the failure traces, so a broken template can be found by name.
 */
#include <utility>

#include "engine/render/MeshRenderer.h"
#include "tests/scenes_world/WorldFixture.h"

namespace world_test {
namespace {

using Named = std::pair<std::string, dl::Template>;

std::vector<Named> everyTemplate(const dl::WorldContent& c) {
    std::vector<Named> all;
    // Prefixes the list's name, so a template called "A" in World1 is traced as "World1/A"; the
    // single templates below keep their bare names.
    auto add = [&](const std::string& list, const std::vector<dl::Template>& templates) {
        for (const dl::Template& t : templates) all.emplace_back(list + "/" + t.name(), t);
    };
    add("World1", c.World1);
    add("World2", c.World2);
    add("obstaclesGroup", c.obstaclesGroup);
    add("coins", c.coins);
    add("coins_FlyMode", c.coins_FlyMode);
    add("powerUps", c.powerUps);
    for (const dl::Template* t :
         {&c.startingWorld, &c.cityStartingWorld, &c.randomPowerUpBox, &c.brokenBarrel,
          &c.brokenPot, &c.shuriken})
        all.emplace_back(t->name(), *t);
    return all;
}

class TemplateCloneTest : public WorldTest {};

TEST_F(TemplateCloneTest, EveryTemplateClonesAndRunsWithoutComplaint) {
    std::vector<Named> all = everyTemplate(content);
    // Guards against content that came out nearly empty, which would let the loop pass without
    // testing much.
    ASSERT_GT(all.size(), 30u);
    float z = 0.f;
    for (const auto& [label, recipe] : all) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(recipe);
        // The step is added before the call, so clones stand at z 200, 400, 600 and so on, and all
        // stay in the scene for the run below.
        dl::SceneObject* clone = recipe.clone({0.f, 0.f, z += 200.f});
        ASSERT_NE(clone, nullptr);
        for (dl::SceneObject* object : treeOf(*clone))
            for (dl::MeshRenderer* r : object->getComponents<dl::MeshRenderer>()) {
                ASSERT_TRUE(r->mesh());
                EXPECT_TRUE(r->mesh()->valid());
                EXPECT_GT(r->mesh()->triangleCount(), 0u);
                EXPECT_EQ(r->materialCount(), r->mesh()->submeshCount());
            }
    }
    engine.runSeconds(3.f);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // log.
    EXPECT_TRUE(dl::Log::lines().empty()) << dl::Log::lines().front();
}

// Clones draw with the very same mesh and materials, so the renderer can batch them.
TEST_F(TemplateCloneTest, ClonesShareMeshesAndMaterials) {
    for (const auto& [label, recipe] : everyTemplate(content)) {
        SCOPED_TRACE(label);
        std::vector<dl::SceneObject*> first = treeOf(*recipe.clone({0.f, 0.f, 0.f}));
        std::vector<dl::SceneObject*> second = treeOf(*recipe.clone({0.f, 0.f, 500.f}));
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            auto* a = first[i]->getComponent<dl::MeshRenderer>();
            auto* b = second[i]->getComponent<dl::MeshRenderer>();
            // Both trees must agree on having a renderer here, which is why testing a alone is
            // enough before b is used.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (!a) continue;
            EXPECT_EQ(a->mesh(), b->mesh());
            EXPECT_EQ(a->sharedMaterials(), b->sharedMaterials());
        }
    }
}

}  // namespace
}  // namespace world_test
