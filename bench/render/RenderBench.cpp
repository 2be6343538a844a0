// Frames per second of the GL renderer in a window: a run-like scene of about 300 meshes
// next to an empty frame (clear and swap). Run under a virtual X server, vsync off:
//   xvfb-run -a -s "-screen 0 800x1400x24" taskset -c 0,1 build/.../bench_render
#include <benchmark/benchmark.h>

#include <sched.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/effects/ParticlePresets.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "platform/sdl/SdlApp.h"

using namespace dl;

namespace {

// Mesa's software rasteriser starts one thread per processor of the machine, not of the
// process: pinned to two cores, a dozen threads would fight over them. Unless told
// otherwise, give it as many as the process may use.
const bool kRasteriserThreadsMatchAffinity = [] {
    // The lambda runs while the program's statics are initialised, before main and so before a
    // benchmark opens a window. The returned true only gives the constant something to hold.
    cpu_set_t set;
    // CPU_COUNT counts the processors in the affinity mask: under "taskset -c 0,1" it yields 2. If
    // the mask cannot be read, the variable stays as it was, and overwrite 0 keeps a value the
    // caller has already set.
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&set)).c_str(), /*overwrite=*/0);
    return true;
}();

// Owns the window and the engine that draws into it. open() must return true before frame() is
// called, since frame() uses both pointers unchecked.
struct Stage {
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<Engine> engine;

    // Returns false if the window cannot be opened. The engine is then still null, which the
    // destructor allows for. The camera and sun come after the engine because SceneObject::create
    // is given no engine to put them in.
    bool open(int multisamples = 4) {
        Log::setEcho(false);
        SdlAppOptions o;
        o.width = 720;
        o.height = 1280;
        // With vsync on, the swap would wait for the display's refresh and the frame rate would be
        // capped by it.
        o.vsync = false;
        o.multisamples = multisamples;
        app = std::make_unique<SdlApp>(o);
        if (!app->open()) return false;
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
        SceneObject& cam = SceneObject::create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.f, 4.f, -8.f});
        cam.transform().setEulerAngles({12.f, 0.f, 0.f});
        Camera& c = cam.addComponent<Camera>();
        // From a camera at z -8, a far plane at 160 leaves the last segments of the run scene
        // (centred at z 220 and 275) out of view, so the scene holds more than one frame can show.
        c.farClip = 160.f;
        c.fog.enabled = true;
        SceneObject& sun = SceneObject::create("Sun");
        sun.transform().setEulerAngles({50.f, -30.f, 0.f});
        sun.addComponent<Light>();
        return true;
    }
    // The render subsystem belongs to the app, while the engine only has it registered. It is
    // therefore taken out first, then the engine goes, and the window last.
    ~Stage() {
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        app.reset();
    }
    // Each frame advances the engine by the same fixed step however long the last one took, so a
    // slow machine simulates the same frames as a fast one. The swap counts towards the measured
    // time.
    void frame() {
        engine->frame(Engine::kHeadlessFrame);
        app->window().swap();
    }
};

// Adds one object with its own renderer, while mesh and material are shared with the other props
// that use them. Yaw is in degrees about the y axis.
void place(const MeshPtr& mesh, const MaterialPtr& material, const Vec3& at, float yaw = 0.f) {
    SceneObject& o = SceneObject::create("Prop");
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0.f, yaw, 0.f});
    o.addComponent<MeshRenderer>(mesh, material);
}

// Track pieces, houses on both sides, obstacles, barrels and rows of coins: 300 renderers
// over 11 meshes and 9 materials, as the run streams them.
void buildRunScene() {
    auto share = [](Mesh m) { return std::make_shared<Mesh>(std::move(m)); };
    MeshPtr ground = share(Primitives::plane(9.f, 55.f, 3, 10));
    MeshPtr grass = share(Primitives::plane(30.f, 55.f));
    // The walls are 5 high and raised by 2.5 to stand on y 0. The roof is a four-sided cone at
    // 6.5, the wall top of 5 plus half its height of 3, turned 45 degrees to line its sides up
    // with the walls.
    MeshPtr house = MeshBuilder()
                        .add(Primitives::box({6.f, 5.f, 8.f}), Vec3(0.f, 2.5f, 0.f), Vec3(0.f))
                        .add(Primitives::cone(5.f, 3.f, 4), Vec3(0.f, 6.5f, 0.f),
                             Vec3(0.f, 45.f, 0.f), Vec3(1.f), Vec4(0.7f, 0.3f, 0.2f, 1.f))
                        .share();
    MeshPtr barrier = share(Primitives::box({2.5f, 1.2f, 0.5f}));
    MeshPtr barrel = share(Primitives::cylinder(0.6f, 1.2f, 14));
    MeshPtr coin = share(Primitives::cylinder(0.45f, 0.1f, 16));
    MeshPtr tree = MeshBuilder()
                       .add(Primitives::cylinder(0.2f, 2.f, 8), Vec3(0.f, 1.f, 0.f), Vec3(0.f))
                       .add(Primitives::sphere(1.2f, 6, 10), Vec3(0.f, 2.8f, 0.f), Vec3(0.f),
                            Vec3(1.f), Vec4(0.3f, 0.7f, 0.3f, 1.f))
                       .share();
    MeshPtr lamp = share(Primitives::capsule(0.15f, 4.f, 8));
    MeshPtr cart = share(Primitives::box({2.f, 1.6f, 3.5f}));
    MeshPtr pad = share(Primitives::torus(0.8f, 0.2f, 16, 6));
    MeshPtr rock = share(Primitives::sphere(0.7f, 5, 8));

    MaterialPtr road = Material::make(Vec4(1.f), ProceduralTextures::road());
    MaterialPtr lawn = Material::make(Vec4(1.f), ProceduralTextures::grass());
    MaterialPtr brick = Material::make(
        Vec4(1.f), ProceduralTextures::bricks({0.7f, 0.35f, 0.25f, 1.f}, Vec4(0.8f)));
    MaterialPtr wood =
        Material::make(Vec4(1.f), ProceduralTextures::planks({0.6f, 0.4f, 0.2f, 1.f}));
    MaterialPtr gold = Material::make({1.f, 0.85f, 0.2f, 1.f});
    MaterialPtr plain = Material::make(Vec4(0.85f));
    MaterialPtr red = Material::make({0.9f, 0.2f, 0.2f, 1.f});
    MaterialPtr glow = Material::make({0.3f, 0.8f, 1.f, 0.6f});
    // Set on the shared material, so it applies to every pad placed with it.
    glow->blend = BlendMode::Additive;
    MaterialPtr stone =
        Material::make(Vec4(0.5f), ProceduralTextures::noise(Vec4(0.5f), 0.15f, 5u));

    // A segment places 49 props: 3 planes, 10 houses, 16 trees and lamps, 6 single pieces, 12
    // coins and 2 more rocks. Six segments make 294 renderers.
    for (int s = 0; s < 6; ++s) {  // six 55-unit segments
        const float z = float(s) * 55.f;
        place(ground, road, {0.f, 0.f, z});
        // A plane 30 wide centred at 19.5 reaches from 4.5 to 34.5, so its inner edge meets that
        // of the 9-wide road.
        place(grass, lawn, {-19.5f, -0.05f, z});
        place(grass, lawn, {19.5f, -0.05f, z});
        // Five houses 11 apart fill the 55 units exactly: the last stands at z + 44 and the next
        // segment's first at z + 55, which keeps the spacing even across the seam.
        for (int h = 0; h < 5; ++h) {
            place(house, brick, {-11.f, 0.f, z + float(h) * 11.f}, 90.f);
            place(house, brick, {11.f, 0.f, z + float(h) * 11.f}, -90.f);
        }
        for (int t = 0; t < 4; ++t) {
            place(tree, wood, {-7.f, 0.f, z + 5.f + float(t) * 13.f});
            place(tree, wood, {7.f, 0.f, z + 11.f + float(t) * 13.f});
            place(lamp, plain, {-5.f, 2.f, z + float(t) * 13.f});
            place(lamp, plain, {5.f, 2.f, z + float(t) * 13.f});
        }
        place(barrier, red, {-3.f, 0.6f, z + 20.f});
        place(barrier, red, {3.f, 0.6f, z + 40.f});
        place(barrel, wood, {0.f, 0.6f, z + 30.f});
        place(cart, plain, {3.f, 0.8f, z + 10.f});
        place(pad, glow, {-3.f, 0.2f, z + 45.f});
        place(rock, stone, {-6.f, 0.3f, z + 25.f});
        // The remainder picks the lane and each coin lies 4 further on, giving diagonal rows: coin
        // 0 is at x -3, z + 2, coin 1 at x 0, z + 6, and coin 11 at x 3, z + 46.
        for (int c = 0; c < 12; ++c)
            place(coin, gold, {float(c % 3 - 1) * 3.f, 1.f, z + 2.f + float(c) * 4.f}, 90.f);
        for (int r = 0; r < 2; ++r) place(rock, stone, {6.5f, 0.3f, z + 15.f + float(r) * 20.f});
    }
    SceneObject& sparks = SceneObject::create("Sparks");
    sparks.transform().setPosition({0.f, 1.f, 6.f});
    ParticleSettings trail = ParticlePresets::trail();
    sparks.addComponent<ParticleEffect>(trail);
    // This value is global, not part of a scene object, so the benchmarks that build this scene
    // call ShaderGlobals::clear() when they finish.
    ShaderGlobals::setGlobalVector("_Offset", {18.f, -12.f, 0.f, 0.f});
}

// Call it after the timing loop, while the stage is still open. The rate counter divides the
// iterations by the elapsed time, which is wall time here because the benchmarks use UseRealTime.
void reportFrames(benchmark::State& state, Stage& stage) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // These figures describe the last frame alone, not an average over the run.
    RenderStats s = stage.app->device().lastFrameStats();
    state.counters["draws"] = s.drawCalls;
    state.counters["drawn"] = s.renderersDrawn;
    state.counters["culled"] = s.renderersCulled;
}

// The baseline: the camera and sun exist but there is nothing to draw, so the time left is the
// fixed cost of a frame.
void BM_EmptyFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
    Stage stage;
    if (!stage.open()) return state.SkipWithError("no GL 3.3 window");
    for (auto _ : state) stage.frame();
    reportFrames(state, stage);
}
// Wall time is used because rasteriser threads and the swap do work that the main thread's CPU
// time would miss.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The argument is the samples per pixel asked for (4, as the game asks, or none); "samples"
// reports what the window got.
void BM_RunScene300Meshes(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
    Stage stage;
    if (!stage.open(int(state.range(0)))) return state.SkipWithError("no GL 3.3 window");
    buildRunScene();
    // One frame before the timing loop keeps work done only on first drawing out of the result.
    stage.frame();
    state.counters["renderers"] = double(MeshRenderer::all().size());
    state.counters["samples"] = stage.app->window().multisamples();
    for (auto _ : state) stage.frame();
    reportFrames(state, stage);
    // Without this the vector set by buildRunScene() would still be in force for the next
    // benchmark in the process.
    ShaderGlobals::clear();
}
// The library may call the function several times while it looks for an iteration count that fills
// the minimum time, so each call builds and tears down its own stage.
BENCHMARK(BM_RunScene300Meshes)
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// A run's overlay on top: counters, a timer bar, buttons and a few labels.
void buildOverlay() {
    SceneObject& canvas = createCanvasObject("HUD");
    // Creates a child of the canvas and places it through the RectLayout that createUiObject is
    // relied on to have added.
    auto element = [&](const char* name, Vec2 anchor, Vec2 size) -> SceneObject& {
        SceneObject& o = createUiObject(name, &canvas);
        o.getComponent<RectLayout>()->setAnchor(anchor);
        o.getComponent<RectLayout>()->setSize(size);
        return o;
    };
    const char* labels[] = {"002", "000465", "x 1", "SWIPE TO MOVE", "BEST 1234"};
    // Rows step down by 0.08 of the anchor range, from 0.95 to 0.63. Panel and text get the same
    // anchor and size, so each label lies over its own panel. The bound must match the number of
    // labels.
    for (int i = 0; i < 5; ++i) {
        SceneObject& o = element("Label", {0.5f, 0.95f - 0.08f * float(i)}, {600.f, 80.f});
        Sprite panel;
        panel.shape = SpriteShape::RoundedRectangle;
        panel.cornerRadius = 0.4f;
        o.addComponent<Image>().setSprite(panel);
        o.getComponent<Image>()->setColor({0.1f, 0.15f, 0.25f, 0.7f});
        SceneObject& t = element("Text", {0.5f, 0.95f - 0.08f * float(i)}, {600.f, 80.f});
        Text& text = t.addComponent<Text>();
        text.setText(labels[i]);
        text.setFontSize(48.f);
        text.setBold(true);
    }
    // The four dials sit at 0.2, 0.4, 0.6 and 0.8 across and are filled to 0.3, 0.45, 0.6 and
    // 0.75, so none is empty or full.
    for (int i = 0; i < 4; ++i) {
        Image& bar =
            element("Bar", {0.2f + 0.2f * float(i), 0.1f}, {120.f, 120.f}).addComponent<Image>();
        bar.setType(ImageType::Filled);
        bar.setFillMethod(FillMethod::Radial360);
        bar.setFillAmount(0.3f + 0.15f * float(i));
        bar.setColor({1.f, 0.8f, 0.2f, 0.9f});
    }
}

// Opens the stage with the default 4 samples, so the cost of the overlay is the difference from
// BM_RunScene300Meshes with argument 4.
void BM_RunSceneWithOverlay(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
    Stage stage;
    if (!stage.open()) return state.SkipWithError("no GL 3.3 window");
    buildRunScene();
    buildOverlay();
    stage.frame();
    for (auto _ : state) stage.frame();
    reportFrames(state, stage);
    ShaderGlobals::clear();
}
BENCHMARK(BM_RunSceneWithOverlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
