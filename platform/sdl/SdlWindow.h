#pragma once

#include <SDL.h>

#include <string>

namespace dl {

// The game window with its OpenGL 3.3 core context (through libepoxy). Portrait by
// default, resizable, high-DPI aware: the drawable may have more pixels than the window
// has screen points.
class SdlWindow {
  public:
    struct Settings {
        std::string title = "Dashline";
        int width = 540;  // screen points
        int height = 960;
        bool vsync = true;
        bool hidden = false;  // tests and benches draw without showing a window
        bool gles = false;    // an OpenGL ES 3.0 context, as phones have (default there)
        // Samples per pixel to smooth edges; where the device has none (or fewer), the window
        // opens with what it has, down to none.
        int multisamples = 4;
        // The drawable at every pixel of a dense screen; false: at one pixel a screen point.
        bool fullDensity = true;
    };

    // The device a window would draw with (as renderer() names it), where it can be learnt
    // before any window opens: a browser page asks a canvas of its own, and must, as its
    // canvas keeps the samples of the first context made on it. Empty elsewhere.
    static std::string deviceBeforeOpening();
    // The screen's pixels per point where known before any window opens (a browser's device
    // pixel ratio); 1 elsewhere.
    static float pixelsPerPointBeforeOpening();

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with one log line saying what is missing, when the window or a GL 3.3 core
    // (or GL ES 3.0) context cannot be had.
    bool open(const Settings& settings);
    bool isOpen() const { return context_ != nullptr; }
    void close();

    SDL_Window* handle() const { return window_; }
    void drawableSize(int& width, int& height) const;
    void setSize(int width, int height);
    // Waits for the display's refresh when vsync is active.
    void swap();
    bool vsyncActive() const { return vsync_; }
    // Samples per pixel the window got (0: no multisampling).
    int multisamples() const { return multisamples_; }
    // What the context draws with (GL_RENDERER): a GPU's name, or a software rasterizer's. A
    // browser's WebGL hides it behind its own name unless asked through its debug extension.
    std::string renderer() const;
    // Shows a window opened hidden.
    void show();
    void setVsync(bool on);

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    int multisamples_ = 0;

    bool create(const Settings& settings, int samples);
};

}  // namespace dl
