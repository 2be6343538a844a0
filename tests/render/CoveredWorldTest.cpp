// Under an opaque panel over the whole screen (a loading screen) the world is not drawn:
// the picture is the same, at the cost of the panel alone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/PictureWindow.h"

using namespace dl;

namespace {

class CoveredWorldTest : public test::PictureWindowTest {
  protected:
    CoveredWorldTest() : PictureWindowTest(90, 160) {}
};

TEST_F(CoveredWorldTest, AnOpaquePanelOverTheScreenLeavesTheWorldUndrawn) {
    {
        // The inner scope ends the engine's life before the fixture tears down the window it draws
        // into.
        Engine engine;
        engine.addSubsystem(app->render());
        SceneObject& cam = SceneObject::create("Camera");
        cam.transform().setPosition({0.f, 1.f, -5.f});
        cam.addComponent<Camera>();
        SceneObject::create("Sun").addComponent<Light>();
        SceneObject& box = SceneObject::create("Box");
        box.transform().setPosition({0.f, 1.f, 5.f});
        box.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()),
                                       Material::make({1.f, 0.f, 0.f, 1.f}));
        SceneObject& canvas = createCanvasObject("Canvas");
        SceneObject& panel = createUiObject("Panel", &canvas);
        panel.getComponent<RectLayout>()->fillParent();
        Image& image = panel.addComponent<Image>();
        // At alpha 0.9 the panel covers the same area but lets the world through, so this frame
        // gives the draw count with the box included. Only the alpha changes before the second
        // count, so a lower number must come from the world being left out.
        image.setColor({0.2f, 0.4f, 0.6f, 0.9f});

        auto frame = [&] {
            engine.frame(Engine::kHeadlessFrame);
            int w = 0, h = 0;
            return app->device().readPixels(w, h);
        };
        frame();
        const int seeThrough = app->device().lastFrameStats().drawCalls;
        image.setColor({0.2f, 0.4f, 0.6f, 1.f});
        const auto covered = frame();
        const int coveredCalls = app->device().lastFrameStats().drawCalls;
        EXPECT_LT(coveredCalls, seeThrough) << "the box is not drawn";
        // Each pixel takes four bytes, of which the first three are checked. The expected values
        // are the panel's colour times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153, with 1
        // allowed for rounding. ASSERT stops at the first wrong pixel instead of reporting
        // thousands.
        for (std::size_t i = 0; i < covered.size(); i += 4) {
            ASSERT_NEAR(covered[i], 51, 1);
            ASSERT_NEAR(covered[i + 1], 102, 1);
            ASSERT_NEAR(covered[i + 2], 153, 1);
        }
        // The panel stays opaque but now leaves a hundredth of the height free, which is enough to
        // make the world needed again.
        panel.getComponent<RectLayout>()->setAnchors({0.f, 0.f}, {1.f, 0.99f});
        frame();
        // The box, and the panel's mark that keeps the world's pixels under it from being drawn.
        EXPECT_GT(app->device().lastFrameStats().drawCalls, coveredCalls) << "a gap shows the world";
        // The app owns the render subsystem, so it is taken out before the engine is destroyed.
        engine.removeSubsystem(app->render());
    }
}

}  // namespace
