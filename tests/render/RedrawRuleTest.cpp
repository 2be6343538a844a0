// A frame whose picture would come out as the last one drawn is not drawn again, whatever it
// is that would change the picture; light changes are drawn at most as often as the rule says.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/effects/ParticlePresets.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/PictureWindow.h"

using namespace dl;

namespace {

// Holds a scene with one camera, one light and one red box, under a rule that draws only on
// change. Each test alters something and asks frame() whether that led to a drawn picture.
class RedrawRuleTest : public test::PictureWindowTest {
  protected:
    RedrawRuleTest() : PictureWindowTest(90, 160) {}
    void SetUp() override {
        PictureWindowTest::SetUp();
        // The base set-up can skip or fail, and its return does not end this function. Leaving
        // here keeps the engine null, which TearDown allows for.
        if (IsSkipped() || HasFatalFailure()) return;
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
        SceneObject& cam = SceneObject::create("Camera");
        cam.transform().setPosition({0.f, 1.f, -5.f});
        cam.addComponent<Camera>();
        SceneObject::create("Sun").addComponent<Light>();
        material = Material::make({1.f, 0.f, 0.f, 1.f});
        SceneObject& o = SceneObject::create("Box");
        o.transform().setPosition({0.f, 1.f, 5.f});
        box = &o.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()), material);
        // With a period of 0 light changes are not held back; tests about waiting set a long
        // period themselves.
        setRule(0.0);
    }
    void TearDown() override {
        // The order matters: the app's renderer leaves the engine first, then the engine goes, and
        // only then does the base class tear down what the renderer draws with.
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        PictureWindowTest::TearDown();
    }
    void setRule(double lightPeriod) {
        // Starts from a default rule each time, so a call replaces the whole rule and keeps
        // nothing of the one before.
        RedrawRule rule;
        rule.onlyWhenChanged = true;
        rule.lightPeriod = lightPeriod;
        app->device().setRedrawRule(rule);
    }
    // Needs at least one enabled camera, since front() on an empty list is undefined; SetUp adds
    // the one used here.
    static Camera& camera() { return *Camera::enabledCameras().front(); }
    // Runs one frame; true if it was drawn.
    bool frame() {
        engine->frame(Engine::kHeadlessFrame);
        return app->device().drewLastFrame();
    }

    std::unique_ptr<Engine> engine;
    MaterialPtr material;
    MeshRenderer* box = nullptr;
};

TEST_F(RedrawRuleTest, AStillPictureIsDrawnOnceAndEveryKindOfChangeDrawsItAgain) {
    test::TempFolder folder;
    EXPECT_TRUE(frame());
    const RenderStats drawn = app->device().lastFrameStats();
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    // A skipped frame leaves the statistics alone, so they still describe the last picture that
    // was drawn.
    EXPECT_EQ(app->device().lastFrameStats().drawCalls, drawn.drawCalls) << "the last drawn";

    // The changes run in this order on the same scene and are not undone. "texture edited" relies
    // on the texture that "new texture" put in place just before, and "sparks" has to stay last
    // because it keeps the picture moving.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { box->transform().setPosition({0.5f, 1.f, 5.f}); }},
        {"recoloured", [&] { material->setColour({0.f, 1.f, 0.f, 1.f}); }},
        {"new texture", [&] { material->setMainTexture(std::make_shared<Texture>(4, 4)); }},
        {"texture edited",
         [&] {
             // The material hands out its texture as const. Casting that away is allowed because
             // the object itself was created non-const, and the same holds for the mesh below.
             // changed() then announces the edit, as the object and its pointer stay the same.
             auto t = std::const_pointer_cast<Texture>(material->mainTexture());
             t->setPixel(0, 0, Vec4(0.f));
             t->changed();
         }},
        {"mesh edited",
         [&] {
             auto m = std::const_pointer_cast<Mesh>(box->mesh());
             m->positions[0].x += 0.1f;
             m->changed();
         }},
        {"bent", [&] { ShaderGlobals::setGlobalVector("_Offset", {1.f, 0.f, 0.f, 0.f}); }},
        {"camera turned", [&] { camera().transform().setEulerAngles({0.f, 5.f, 0.f}); }},
        {"sky", [&] { camera().clearColour = {1.f, 1.f, 0.f, 1.f}; }},
        {"asked for", [&] { app->device().requestRedraw(); }},
        {"screenshot",
         [&] {
             // Nothing in the scene changes here; the request alone has to bring about a drawn
             // frame.
             app->render().requestScreenshot(folder.file("shot.png"));
         }},
        {"sparks",
         [&] {
             SceneObject::create("Sparks").addComponent<ParticleEffect>(
                 ParticlePresets::coinSparkle());
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(frame()) << what;
        // Sparks keep moving while they last (they come last); the rest is still again.
        if (std::string(what) != "sparks") {
            // The second frame shows that a change is used up by one drawing and does not keep the
            // picture redrawing.
            EXPECT_FALSE(frame()) << what;
        }
    }
}

TEST_F(RedrawRuleTest, WithoutTheRuleEveryFrameIsDrawn) {
    // A default rule does not have onlyWhenChanged set, so even the second, unchanged frame is
    // drawn.
    app->device().setRedrawRule({});
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
}

// A change while game time stands still is light: with a long period it waits, and the
// first frame after the period shows it; a world change in running time is drawn at once.
TEST_F(RedrawRuleTest, LightChangesWaitForTheirPeriod) {
    // The period is far longer than the test runs, so it cannot run out by itself and let a
    // held-back change through.
    setRule(3600.0);
    EXPECT_TRUE(frame());
    Time::setTimeScale(0.f);
    box->transform().setPosition({0.5f, 1.f, 5.f});
    EXPECT_FALSE(frame()) << "held back while time stands still";
    // The box is not moved again. The same pending move, held back a moment ago, now counts as a
    // world change and is drawn although the period is not over.
    Time::setTimeScale(1.f);
    EXPECT_TRUE(frame()) << "the world moved in running time";
    setRule(0.0);
    // A period of 0 only ends the waiting. With no change pending, it is no reason to draw.
    EXPECT_FALSE(frame());
}

TEST_F(RedrawRuleTest, AnOverlayChangeAloneIsLight) {
    SceneObject& canvas = createCanvasObject("Canvas");
    Image& badge = createUiObject("Badge", &canvas).addComponent<Image>();
    Image& panel = createUiObject("Panel", &canvas).addComponent<Image>();
    setRule(3600.0);
    EXPECT_TRUE(frame());
    // Game time runs at its normal rate here, so the change is held back for being in the overlay,
    // not because time stands still.
    badge.setColor({1.f, 0.8f, 0.f, 1.f});
    EXPECT_FALSE(frame()) << "only the overlay changed, and the period is long";
    setRule(0.0);
    EXPECT_TRUE(frame()) << "the period is over: the held-back change shows";
    // With the period at 0 an overlay change is drawn in the very next frame, and the one after it
    // is still again.
    panel.setColor({0.f, 0.f, 1.f, 0.5f});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

// A loading screen over a world that goes on moving: the picture stays the same.
TEST_F(RedrawRuleTest, AWorldMovingUnderAnOpaquePanelOverTheScreenDrawsNothing) {
    SceneObject& canvas = createCanvasObject("Canvas");
    SceneObject& panel = createUiObject("Panel", &canvas);
    panel.getComponent<RectLayout>()->fillParent();
    panel.addComponent<Image>().setColor({0.1f, 0.1f, 0.2f, 1.f});
    EXPECT_TRUE(frame());
    for (float x : {0.5f, 1.f, 1.5f}) {
        // Each position differs from the last, so the world really changes each time; the frame is
        // skipped only because the opaque panel hides it.
        box->transform().setPosition({x, 1.f, 5.f});
        EXPECT_FALSE(frame()) << x;
    }
    // At alpha 0.5 the panel no longer hides the world, so the box appears where the skipped
    // frames left it, at x 1.5.
    panel.getComponent<Image>()->setColor({0.1f, 0.1f, 0.2f, 0.5f});
    EXPECT_TRUE(frame()) << "the world shows through";
}

}  // namespace
