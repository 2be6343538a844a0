#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSubsystem.h"
#include "platform/sdl/SdlAppOptions.h"
#include "platform/sdl/SdlEventSink.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowRenderer.h"

namespace dl {

class Engine;
class GlOverlay;
class GlRenderDevice;
class PlatformServices;
class TextPainter;

// The desktop loop driver: opens the window and its GL context, drives engine frames at
// the display's refresh (60 fps with vsync, a frame cap without), hands every window event
// to the plugged-in sinks (input, audio), keeps the render subsystem's screen size in step
// with the window, and ends when the window is closed or the game quits. A frame whose
// picture would come out as the last one drawn is not drawn: that picture stays on screen
// and the loop sleeps until the next frame is due or input arrives (see RedrawRule).
//
// Frame times are measured on the wall clock and capped (kMaxFrameTime), so a stall such
// as a dragged window never arrives as one huge frame. With a screenshot asked for, frames
// are exactly 1/60 s of simulated time, run as fast as they can be drawn, and the program
// ends after capturing the frame that reaches the given time.
class SdlApp {
  public:
    static constexpr float kMaxFrameTime = 0.1f;

    explicit SdlApp(SdlAppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Window, context and renderer. False after one log line when any is missing. The quality
    // tier is settled here (and logged): unless the options name one, the device's.
    bool open();
    bool isOpen() const { return window_.isOpen(); }

    // Sinks see events in the order they were added; they must outlive the loop.
    void addEventSink(SdlEventSink& sink);
    void removeEventSink(SdlEventSink& sink);

    // Adds the render subsystem to the engine and installs the window's platform services
    // (links, resolution, screenshots), loops until the end, then takes both out again.
    // Exit code: 0, or 1 when the window could not be opened or the screenshot not saved.
    int run(Engine& engine);
    // The two halves of run() around the loop, for a host that drives the frames itself (a
    // browser calls step() from its frame callback).
    void begin(Engine& engine);
    void end(Engine& engine);
    // One frame: events, the engine frame with dt, the swap. False once quitting.
    bool step(Engine& engine, float dt);

    RenderSubsystem& render() { return render_; }
    WindowRenderer& device();
    SdlWindow& window() { return window_; }
    const SdlAppOptions& options() const { return options_; }
    // What open() settled on, and the device (GL_RENDERER) it was chosen for.
    const QualitySettings& quality() const { return quality_; }
    const std::string& renderer() const { return renderer_; }

  private:
    bool pumpEvents();
    void onWindowEvent(const SDL_WindowEvent& event);
    void syncScreenSize();
    int runScreenshot(Engine& engine);
    int runLoop(Engine& engine);
    bool openWindow();
    void applyQuality();

    SdlAppOptions options_;
    SdlWindow window_;
    std::unique_ptr<GlRenderDevice> device_;
    std::unique_ptr<GlOverlay> ui_;               // the UI painter
    std::unique_ptr<PlatformServices> platform_;  // installed while run() loops
    std::unique_ptr<TextPainter> textPainter_;    // world text in the UI's type, while it lives
    RenderSubsystem render_;
    std::vector<SdlEventSink*> sinks_;
    QualitySettings quality_;
    std::string renderer_;
    bool quit_ = false;
};

}  // namespace dl
