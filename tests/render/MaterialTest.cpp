/*
 * Checks who sees a change to a material. Renderers can share one material: sharedMaterial() gives
 * what is in use now, while material() first makes a private copy and then keeps returning it.
 * Edits through material() therefore stay with one renderer, and edits to the shared object reach
 * those that still use it. Texture offsets are kept in the material under the texture's name.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"

using namespace dl;

namespace {

class MaterialTest : public ::testing::Test {
  protected:
    MaterialTest() { Log::setEcho(false); }
    MeshRenderer& renderer(MaterialPtr m) {
        return SceneObject::create("Marker").addComponent<MeshRenderer>(
            std::make_shared<Mesh>(Primitives::box()), std::move(m));
    }
    Engine engine;
};

TEST_F(MaterialTest, OwnCopyLeavesTheSharedMaterialAlone) {
    MaterialPtr white = Material::make(Vec4(1.f));
    MeshRenderer& a = renderer(white);
    MeshRenderer& b = renderer(white);
    a.material().setColour({1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(white->colour(), Vec4(1.f));
    EXPECT_EQ(b.sharedMaterial()->colour(), Vec4(1.f));
    EXPECT_EQ(a.sharedMaterial()->colour(), Vec4(1.f, 0.f, 0.f, 1.f));
    // The copy is made once; later calls edit the same instance.
    a.material().setColour({0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(&a.material(), a.sharedMaterial().get());
    // Editing the shared material shows everywhere it is still shared.
    white->setColour({0.f, 0.f, 1.f, 1.f});
    // The second renderer never asked for its own copy, so it turns blue with the shared material;
    // the first keeps the green it wrote to its copy.
    EXPECT_EQ(b.sharedMaterial()->colour().b, 1.f);
    EXPECT_EQ(a.sharedMaterial()->colour().g, 1.f);
}

TEST_F(MaterialTest, TextureOffsetsAreKeptByName) {
    Material m;
    // Names that were never set read as no shift and a scale of one, so the texture is drawn
    // unchanged.
    EXPECT_EQ(m.textureOffset("_MainTex"), Vec2(0.f));
    EXPECT_EQ(m.textureScale("_DetailTex"), Vec2(1.f));
    m.setTextureOffset("_MainTex", {0.25f, 0.f});
    m.setTextureOffset("_BumpMap", {0.f, 0.5f});
    EXPECT_EQ(m.mainTextureOffset(), Vec2(0.25f, 0.f));
    EXPECT_EQ(m.textureOffset("_BumpMap"), Vec2(0.f, 0.5f));
    EXPECT_EQ(m.mainTexture(), nullptr);  // an offset does not make up a texture
}

TEST_F(MaterialTest, MainTextureSwapsWithoutTouchingItsOffset) {
    auto three = ProceduralTextures::label("3", Vec4(1.f), Vec4(0, 0, 0, 1));
    auto go = ProceduralTextures::label("GO!", Vec4(1.f), Vec4(0, 0, 0, 1));
    MeshRenderer& r = renderer(Material::make(Vec4(1.f), three));
    r.material().setMainTextureOffset({0.5f, 0.f});
    // The second material() call returns the copy that already holds the offset. The offset
    // belongs to the material and not to the texture, so the swap leaves it alone.
    r.material().setMainTexture(go);
    EXPECT_EQ(r.sharedMaterial()->mainTexture(), go);
    EXPECT_EQ(r.sharedMaterial()->mainTextureOffset(), Vec2(0.5f, 0.f));
}

TEST_F(MaterialTest, SecondMaterialSlotIsMadeOnDemand) {
    MeshRenderer& r = renderer(Material::make(Vec4(1.f)));
    // The renderer starts with one material; asking for index 1 adds the second slot.
    r.material(1).setTextureOffset("_MainTex", {1.f, 0.f});
    EXPECT_EQ(r.materialCount(), 2u);
    EXPECT_EQ(r.sharedMaterials()[1]->mainTextureOffset(), Vec2(1.f, 0.f));
}

TEST_F(MaterialTest, AlphaReadsBackAsWritten) {
    // A splash logo fades in by writing ever larger alphas, unclamped.
    MeshRenderer& r = renderer(Material::make({1.f, 1.f, 1.f, 0.f}));
    Vec4 c = r.sharedMaterial()->colour();
    // This edits a local copy, so nothing changes until setColour() writes it back.
    c.a = 2.55f;
    r.material().setColour(c);
    EXPECT_FLOAT_EQ(r.sharedMaterial()->colour().a, 2.55f);
}

}  // namespace
