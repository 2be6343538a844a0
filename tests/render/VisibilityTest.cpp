#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/VisibilityTracker.h"

using namespace dl;

namespace {

// Counts the notices its object receives. They alternate and start with shown, so shown - hidden
// is 1 while the object is in view and 0 while it is not.
struct Watcher : Behaviour {
    int shown = 0, hidden = 0;
    bool destroyWhenHidden = false;
    void onBecameVisible() override { ++shown; }
    void onBecameInvisible() override {
        ++hidden;
        // Destroys its own object from inside the notice, while the pass is still telling others.
        if (destroyWhenHidden) SceneObject::destroy(&object());
    }
};

// Sets up one camera at the origin looking along positive z, with the far plane at 100, which the
// positions in the tests are chosen against.
class VisibilityTest : public ::testing::Test {
  protected:
    VisibilityTest() {
        Log::setEcho(false);
        ShaderGlobals::clear();
        engine.addSubsystem(render);
        SceneObject& cam = SceneObject::create("Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<Camera>();
        camera->farClip = 100.f;
    }
    // Shader globals outlive the fixture, so a bend left over from one test would shift what the
    // next one sees.
    ~VisibilityTest() override { ShaderGlobals::clear(); }

    // Makes a box with its own renderer and a fresh Watcher whose counts start at zero. The
    // reference is good until the object is destroyed.
    Watcher& boxAt(const Vec3& p) {
        SceneObject& o = SceneObject::create("Box");
        o.transform().setPosition(p);
        o.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()),
                                     Material::make(Vec4(1.f)));
        return o.addComponent<Watcher>();
    }

    RenderSubsystem render;  // outlives the engine, which shuts it down
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(VisibilityTest, NoticesComeOncePerChange) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    EXPECT_EQ(w.shown, 0);  // nothing before the first frame's visibility pass
    // Three frames in view still give one notice, because staying visible is not a change.
    engine.runFrames(3);
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.hidden, 0);
    w.transform().setPosition({0.f, 0.f, -10.f});  // behind the camera
    engine.runFrames(3);
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.hidden, 1);
    w.transform().setPosition({0.f, 0.f, 20.f});
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 2);
}

TEST_F(VisibilityTest, WhereTheBoxStandsDecidesWhetherItIsSeen) {
    struct Case {
        Vec3 position;
        bool seen;
    };
    // The far plane at 100 splits the second and third case: the box at 99 is still in view, the
    // one at 102 lies wholly beyond it.
    const Case cases[] = {
        {{0.f, 0.f, 5.f}, true},   {{0.f, 0.f, 99.f}, true},   {{0.f, 0.f, 102.f}, false},
        {{0.f, 0.f, -3.f}, false}, {{40.f, 0.f, 10.f}, false}, {{0.f, 40.f, 10.f}, false},
        {{0.f, 0.f, 0.5f}, true},  // straddles the near plane
    };
    for (const Case& c : cases) {
        Watcher& w = boxAt(c.position);
        engine.runFrames(1);
        EXPECT_EQ(w.shown, c.seen ? 1 : 0)
            << c.position.x << "," << c.position.y << "," << c.position.z;
        // The object goes before the next case, and the extra frame lets the destruction take
        // effect.
        SceneObject::destroy(&w.object());
        engine.runFrames(1);
    }
}

// A camera with a sight judges what it sees from there: turning the picture away changes no
// notice, turning the sight does.
TEST_F(VisibilityTest, TheSightDecidesWhatTheCameraSees) {
    SceneObject& sight = SceneObject::create("Sight");
    camera->sightFrom = &sight;
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    engine.runFrames(1);
    ASSERT_EQ(w.shown, 1);
    camera->transform().setEulerAngles({0.f, 180.f, 0.f});  // the picture looks back
    engine.runFrames(2);
    EXPECT_EQ(w.hidden, 0);
    sight.transform().setEulerAngles({0.f, 180.f, 0.f});
    engine.runFrames(1);
    EXPECT_EQ(w.hidden, 1);
    SceneObject::destroy(&sight);  // without it, the camera's own transform judges again
    camera->transform().setEulerAngles({0.f, 0.f, 0.f});
    engine.runFrames(2);
    EXPECT_EQ(w.shown, 2);
}

TEST_F(VisibilityTest, NeverSeenObjectHearsNothing) {
    Watcher& w = boxAt({0.f, 0.f, -50.f});
    engine.runFrames(10);
    // Starting out of view is no change either, so not even a hidden notice comes.
    EXPECT_EQ(w.shown + w.hidden, 0);
}

TEST_F(VisibilityTest, DisabledRendererOrCameraHidesTheObject) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    engine.runFrames(1);
    // Switching the renderer off counts as leaving the view although the box has not moved.
    w.object().getComponent<MeshRenderer>()->setEnabled(false);
    engine.runFrames(1);
    EXPECT_EQ(w.hidden, 1);
    w.object().getComponent<MeshRenderer>()->setEnabled(true);
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 2);
    // Without an enabled camera nothing can be seen, so the object gets a second hidden notice.
    camera->setEnabled(false);
    engine.runFrames(1);
    EXPECT_EQ(w.hidden, 2);
}

TEST_F(VisibilityTest, SecondRendererKeepsTheObjectSeen) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    SceneObject& child = SceneObject::create("Far part");
    child.transform().setParent(&w.transform());
    child.transform().setPosition({0.f, 0.f, 10.f});
    // Both renderers sit on the same object. Notices belong to the object, so losing one renderer
    // is no change while the other is in view.
    auto& extra = w.object().addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()),
                                                        Material::make(Vec4(1.f)));
    engine.runFrames(1);
    w.object().getComponent<MeshRenderer>()->setEnabled(false);
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.hidden, 0);  // the second renderer is still in view
    extra.setEnabled(false);
    engine.runFrames(1);
    EXPECT_EQ(w.hidden, 1);
}

TEST_F(VisibilityTest, BentWorldBringsFarSideObjectsIntoView) {
    // 60 units ahead and 27 to the right: outside a straight 60° portrait view, but a
    // left bend pulls it towards the middle of the picture.
    Watcher& w = boxAt({27.f, 0.f, 60.f});
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 0);
    ShaderGlobals::setGlobalVector("_Offset", {-18.f, 0.f, 0.f, 0.f});
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 1);
    ShaderGlobals::setGlobalVector("_Offset", Vec4(0.f));
    engine.runFrames(1);
    EXPECT_EQ(w.hidden, 1);
}

TEST_F(VisibilityTest, HandlerMayDestroyTheObjectItHears) {
    Watcher& a = boxAt({0.f, 0.f, 10.f});
    Watcher& b = boxAt({1.f, 0.f, 10.f});
    a.destroyWhenHidden = b.destroyWhenHidden = true;
    engine.runFrames(1);
    // These references turn false once their object is destroyed, whereas a and b would dangle and
    // must not be used after the frames below.
    ObjectRef refA(&a.object()), refB(&b.object());
    camera->setEnabled(false);
    // Both boxes leave the view in the same pass, so the first handler destroys its object while
    // the second still waits for its notice.
    engine.runFrames(2);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
}

TEST_F(VisibilityTest, CullingMaskAndLayerDecide) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    w.object().setLayer(5);
    // Bit 5 cleared and all others set: the camera sees everything except layer 5. The mask below
    // is the exact opposite.
    camera->cullingMask = ~(1u << 5);
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 0);
    camera->cullingMask = 1u << 5;
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 1);
}

TEST_F(VisibilityTest, AspectOfTheScreenWidensTheView) {
    Watcher& w = boxAt({9.f, 0.f, 20.f});  // beyond a portrait view's edge, inside a landscape one
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 0);
    // 1920 / 1080 is an aspect of about 1.78. The camera and the box stay as they were; the wider
    // picture alone brings the box in.
    render.setScreenSize(1920, 1080);
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 1);
}

// The first renderer keeps the object's state; when it goes, the next one takes over.
TEST_F(VisibilityTest, ObjectStaysSeenWhileAnyOfItsRenderersIsAndTheFirstMayGo) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    auto& second = w.object().addComponent<MeshRenderer>(
        std::make_shared<Mesh>(Primitives::box()), Material::make(Vec4(1.f)));
    engine.runFrames(1);
    EXPECT_EQ(w.shown, 1);
    // This destroys the renderer component and leaves the object and its Watcher in place.
    SceneObject::destroy(w.object().getComponent<MeshRenderer>());
    engine.runFrames(2);
    // getComponent() now finds the second renderer, which has to carry on the object's state
    // without a false hidden or shown notice.
    EXPECT_EQ(w.object().getComponent<MeshRenderer>(), &second);
    second.setEnabled(false);
    engine.runFrames(1);
    second.setEnabled(true);
    engine.runFrames(1);
    EXPECT_EQ(w.shown - w.hidden, 1) << "seen again after a change, once";
}

// The draw lists reuse the frame's answers only while they still hold: a renderer moved,
// switched off or changed after the pass, or anything destroyed since, is tested again.
TEST_F(VisibilityTest, ThePassAnswersUntilSomethingItDependedOnChanges) {
    Watcher& w = boxAt({0.f, 0.f, 10.f});
    Watcher& hidden = boxAt({0.f, 0.f, -10.f});
    engine.runFrames(1);
    // The reference is kept across later frames, and new answers are read through it after each
    // pass.
    const VisibilityPass& pass = render.lastPass();
    const ViewVolume view(*camera, render.screenAspect());
    const int index = pass.indexOf(view);
    // The pass stores its answers by view. A view equal to one it tested yields that view's index,
    // here the first, and an unknown one yields -1.
    ASSERT_EQ(index, 0);
    auto& r = *w.object().getComponent<MeshRenderer>();
    // There are three answers: 1 for seen, 0 for not seen and -1 for no valid answer, which tells
    // the caller to test the renderer itself.
    EXPECT_EQ(pass.seen(r, index), 1);
    EXPECT_EQ(pass.seen(*hidden.object().getComponent<MeshRenderer>(), index), 0);
    EXPECT_EQ(pass.seen(r, -1), -1);

    w.transform().setPosition({0.f, 0.f, -10.f});
    // The stored answer was for the old position. It becomes valid again once the next frame's
    // pass has tested the new one.
    EXPECT_EQ(pass.seen(r, index), -1);
    engine.runFrames(1);
    EXPECT_EQ(pass.seen(r, index), 0);
    r.setEnabled(false);
    EXPECT_EQ(pass.seen(r, index), -1);
    r.setEnabled(true);
    // Switching the renderer back on without moving it makes the kept answer hold again, with no
    // new pass needed.
    EXPECT_EQ(pass.seen(r, index), 0);
    SceneObject::destroy(&hidden.object());
    // Carries out the destruction without running a frame, as a frame would also renew the pass.
    // The answer for r is dropped although another object was destroyed.
    engine.world().flushDestroyed();
    EXPECT_EQ(pass.seen(r, index), -1);

    camera->transform().setPosition({0.f, 0.f, -1.f});
    EXPECT_EQ(pass.indexOf(ViewVolume(*camera, render.screenAspect())), -1) << "moved camera";
    ShaderGlobals::setGlobalVector("_Offset", {1.f, 0.f, 0.f, 0.f});
    // The camera is back where the pass saw it, so the bend is the one thing left that makes the
    // view differ.
    camera->transform().setPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(pass.indexOf(ViewVolume(*camera, render.screenAspect())), -1) << "bent";
}

// Trees of boxes spread far ahead and to the sides, their parts spinning, under a camera that
// flies past them through a changing bend: in every frame each object is announced as seen
// exactly when one of its own renderers, tested on its own, is seen. Whole trees out of view
// may be passed over, but never one that should have been seen.
TEST_F(VisibilityTest, PassingOverTreesOutOfViewAnnouncesExactlyWhatIsSeen) {
    camera->farClip = 60.f;
    // Ties a renderer to the Watcher on its object and to the transform that is turned. The
    // pointers stay good because the test destroys none of these objects.
    struct Part {
        Watcher* watcher;
        MeshRenderer* renderer;
        Transform* spinner;
    };
    std::vector<Part> parts;
    // The box is long and thin, so turning it changes how far it reaches and an outdated bound
    // would show up as a wrong notice.
    auto mesh = std::make_shared<Mesh>(Primitives::box({0.8f, 0.2f, 0.05f}));
    for (int i = 0; i < 40; ++i) {
        SceneObject& root = SceneObject::create("Tree");
        // Spreads the trees without randomness: x runs from -30 to 30 in steps of 6, z from 20 to
        // 20 + 9 * 39 = 371. For i = 2, x is 14 % 11 = 3, times 6, minus 30 = -12. The root has no
        // renderer, so what is seen comes from its parts.
        root.transform().setPosition({float((i * 7) % 11) * 6.f - 30.f, float(i % 3), 20.f + 9.f * i});
        for (int k = 0; k < 3; ++k) {
            SceneObject& part = SceneObject::create("Part");
            part.transform().setParent(&root.transform(), false);
            part.transform().setLocalPosition({float(k) * 1.5f - 1.5f, 0.5f, 0.f});
            auto& r = part.addComponent<MeshRenderer>(mesh, Material::make(Vec4(1.f)));
            parts.push_back({&part.addComponent<Watcher>(), &r, &part.transform()});
        }
    }
    for (int frame = 0; frame < 420; ++frame) {
        // One unit a frame takes the camera from 0 to 419, past the last tree at 371, so trees
        // enter ahead and drop out behind.
        camera->transform().setPosition({0.f, 1.f, float(frame) * 1.f});
        camera->transform().setEulerAngles({0.f, 10.f * std::sin(frame * 0.05f), 0.f});
        ShaderGlobals::setGlobalVector("_Offset", {18.f * std::sin(frame * 0.02f), -6.f, 0.f, 0.f});
        for (Part& p : parts) p.spinner->rotate({0.f, 2.f, 0.f});
        engine.runFrames(1);
        const std::vector<Camera*> cameras = Camera::enabledCameras();
        for (const Part& p : parts) {
            // The expected answer is worked out renderer by renderer, without passing over trees.
            // Nothing has moved since the frame, so both look at the same scene.
            const bool seen = VisibilityTracker::seenByAny(cameras, *p.renderer, render.screenAspect());
            // An assertion, not an expectation: one mismatch ends the test instead of filling the
            // log with up to 420 * 120 lines.
            ASSERT_EQ(p.watcher->shown - p.watcher->hidden, seen ? 1 : 0) << "frame " << frame;
        }
    }
    int everSeen = 0;
    for (const Part& p : parts) everSeen += p.watcher->shown > 0;
    // Guards against an empty success, since the comparison above would also hold if nothing was
    // ever seen.
    EXPECT_GT(everSeen, 20);
}

TEST_F(VisibilityTest, DeviceDrawsEveryFrameAndScreenshotsNeedAWindow) {
    NullRenderDevice device;
    render.setDevice(device);
    // The null device has no picture to save. The request must still be dropped with a log line,
    // or it would stay pending for good.
    render.requestScreenshot("shot.png");
    engine.runFrames(2);
    EXPECT_EQ(device.framesDrawn(), 2);
    EXPECT_FALSE(render.screenshotPending());
    EXPECT_TRUE(Log::contains("No screenshot without a window"));
    // device is local to this test while render lives on in the fixture, so the link is cut before
    // device is destroyed.
    render.clearDevice();
}

}  // namespace
