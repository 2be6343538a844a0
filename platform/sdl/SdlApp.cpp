#include "platform/sdl/SdlApp.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformServices.h"
#include "platform/sdl/GameFrame.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlTextPainter.h"
#include "platform/sdl/internal/GlRenderDevice.h"
#include "platform/sdl/internal/GlUiPainter.h"

namespace dl {

SdlApp::SdlApp(SdlAppOptions options)
    : options_(std::move(options)), device_(std::make_unique<GlRenderDevice>()) {
    ui_ = std::make_unique<GlUiPainter>();
    device_->setOverlay(ui_.get());
    platform_ = std::make_unique<SdlPlatform>(window_, render_);
    render_.setDevice(*device_);
    render_.setScreenSize(options_.width, options_.height);
    textPainter_ = std::make_unique<SdlTextPainter>();
    TextPainter::install(textPainter_.get());
}

SdlApp::~SdlApp() {
    if (TextPainter::installed() == textPainter_.get()) TextPainter::install(nullptr);
    // GL objects go while their context still exists.
    if (window_.isOpen()) device_->contextLost();
    window_.close();
}

WindowRenderer& SdlApp::device() {
    return *device_;
}

bool SdlApp::open() {
    if (window_.isOpen()) return true;
    if (!openWindow()) return false;
    applyQuality();
    syncScreenSize();
    return true;
}

// The device is known only once a context runs on it, and a window's samples are fixed when
// it opens. Unless a tier is given, the window opens hidden with the samples a phone's GPU
// would get (on the desktop, where software renderers are common, with those of the low tier),
// and opens again only when the device's tier wants other samples or density. A browser page
// can name its device before the window opens, and must: its canvas keeps the samples of the
// first context made on it.
bool SdlApp::openWindow() {
    const QualityRequest request{options_.quality, options_.multisamples, options_.renderScale,
                                 SdlWindow::pixelsPerPointBeforeOpening()};
    const std::string early = SdlWindow::deviceBeforeOpening();
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    const QualityTier guess = early.empty() ? QualityTier::High : quality::tierFor(early);
#else
    const QualityTier guess = QualityTier::Low;
#endif
    QualityTier tier = request.tier.value_or(guess);
    SdlWindow::Settings s;
    s.title = options_.title;
    s.width = options_.width;
    s.height = options_.height;
    // A capture runs flat out; waiting for the display would only slow it down.
    s.vsync = options_.vsync && !options_.capturesScreenshot();
    s.hidden = options_.hidden || !request.tier;
    s.gles = options_.gles;
    const QualitySettings first = quality::settle(tier, request);
    s.multisamples = first.multisamples;
    s.fullDensity = first.fullDensity;
    if (!window_.open(s)) return false;
    renderer_ = window_.renderer();
    if (!request.tier) {
        tier = quality::tierFor(renderer_);
        const QualitySettings wanted = quality::settle(tier, request);
        if (wanted.multisamples != s.multisamples || wanted.fullDensity != s.fullDensity) {
            s.multisamples = wanted.multisamples;
            s.fullDensity = wanted.fullDensity;
            if (!window_.open(s)) return false;
            renderer_ = window_.renderer();
        }
        if (!options_.hidden) window_.show();
    }
    quality_ = quality::settle(tier, request);
    quality_.multisamples = window_.multisamples();  // what the window could give
    Log::line(quality::describe(quality_, renderer_, !request.tier));
    return true;
}

void SdlApp::applyQuality() {
    device_->setRenderScale(quality_.renderScale);
    device_->setFiltering(quality_.filtering);
    ui_->setFiltering(quality_.filtering);
}

void SdlApp::addEventSink(SdlEventSink& sink) {
    if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void SdlApp::removeEventSink(SdlEventSink& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end());
}

void SdlApp::syncScreenSize() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    if (w <= 0 || h <= 0) return;
    const GameFrame frame = GameFrame::inside(w, h);
    render_.setScreenSize(frame.width, frame.height);
    device_->setWindow(w, h, frame.x, frame.y);
}

void SdlApp::onWindowEvent(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_RESIZED)
        syncScreenSize();
    // What the window showed may be gone (uncovered, restored, resized): draw it again.
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            device_->requestRedraw();
            break;
        default:
            break;
    }
}

bool SdlApp::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit_ = true;
        if (event.type == SDL_WINDOWEVENT) onWindowEvent(event.window);
        if (event.type == SDL_RENDER_DEVICE_RESET) device_->contextLost();
        for (SdlEventSink* sink : sinks_) sink->handleEvent(event);
    }
    return !quit_;
}

bool SdlApp::step(Engine& engine, float dt) {
    if (!pumpEvents()) return false;
    engine.frame(std::clamp(dt, 0.f, kMaxFrameTime));
    if (device_->drewLastFrame()) window_.swap();
    return !engine.quitRequested() && !quit_;
}

int SdlApp::run(Engine& engine) {
    if (!open()) return 1;
    begin(engine);
    const int code = options_.capturesScreenshot() ? runScreenshot(engine) : runLoop(engine);
    end(engine);
    return code;
}

void SdlApp::begin(Engine& engine) {
    quit_ = false;
    engine.addSubsystem(render_);
    Platform::setServices(platform_.get());
}

void SdlApp::end(Engine& engine) {
    Platform::setServices(nullptr);
    engine.removeSubsystem(render_);
}

// Frames run at the display's pace whether or not anything moves, so per-frame steps and
// every clock keep their meaning; only the drawing stops while the picture stays the same.
int SdlApp::runLoop(Engine& engine) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double period = 1.0 / double(std::max(1, options_.frameCap));
    const RedrawRule before = device_->redrawRule();
    RedrawRule rule = before;
    rule.onlyWhenChanged = true;
    device_->setRedrawRule(rule);
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = options_.fixedFrames ? Engine::kHeadlessFrame : float(period);
    while (step(engine, dt)) {
        // Sleep off what is left of the frame's share of a second. With working vsync the
        // swap has already waited that long; this catches drivers that accept a swap
        // interval and then do not wait (off-screen ones), displays without vsync, and
        // frames that kept the last picture (no swap to wait on). Those wake early for
        // input, so a tap on a still screen is answered at once.
        const double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
        if (spent < period * 0.95) {
            const int ms = int((period - spent) * 1000.0);
            if (device_->drewLastFrame())
                SDL_Delay(Uint32(ms));
            else
                SDL_WaitEventTimeout(nullptr, ms);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        if (!options_.fixedFrames) dt = float(double(now - last) / frequency);
        last = now;
    }
    device_->setRedrawRule(before);
    return 0;
}

int SdlApp::runScreenshot(Engine& engine) {
    const float dt = Engine::kHeadlessFrame;
    // Half a frame of slack so that "--at 2" captures the frame that ends at 2 s.
    const double due = options_.screenshotAt - 0.5 * double(dt);
    while (!quit_ && !engine.quitRequested()) {
        const bool last = engine.clock().unscaledTime + double(dt) >= due;
        if (last) render_.requestScreenshot(options_.screenshotPath);
        if (!step(engine, dt) && !last) break;
        if (last) {
            const bool saved = render_.lastScreenshotSaved();
            if (saved) Log::line("Screenshot saved: " + options_.screenshotPath);
            return saved ? 0 : 1;
        }
    }
    Log::line("The game ended before the screenshot time");
    return 1;
}

}  // namespace dl
