// The browser edition's entry point: the same engine, game and back ends as the desktop
// window (SDL over the page's canvas, WebGL2, Web Audio), with the frames driven by the
// browser's frame callback instead of a loop of our own. main() sets everything up and
// returns; the page keeps the program alive and calls in for the report, the back key and
// the page's visibility (see scripts/web/shell.html).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/WindowOptions.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSubsystem.h"
#include "platform/sdl/GameFrame.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"

namespace dl {
namespace {

// Everything a running page holds, in the order the desktop's run builds it: the window first,
// so that the engine (and the mixer it owns) goes before it.
struct BrowserGame {
    explicit BrowserGame(const RunOptions& options, SdlAppOptions appOptions)
        : app(std::move(appOptions)),
          runtime(options, SdlAudio::open(), /*ownRender=*/false),
          input(runtime.input(), app.window().handle()) {}

    SdlApp app;
    GameRuntime runtime;
    SdlInput input;
    double lastFrameMs = 0.0;
};

BrowserGame* game = nullptr;

// The page learns of the first frame (its loading indicator goes) and of the end.
void tellPage(const char* what) {
    EM_ASM(
        {
            if (Module.onGameEvent) Module.onGameEvent(UTF8ToString($0));
        },
        what);
}

void frame() {
    const double now = emscripten_get_now();
    // Wall-clock frames, as on the desktop; the loop caps them (a tab that was in the
    // background comes back with one short frame, not a jump).
    const float dt = float((now - game->lastFrameMs) / 1000.0);
    game->lastFrameMs = now;
    const bool first = game->runtime.engine().clock().frameCount == 0;
    const bool goOn = game->app.step(game->runtime.engine(), dt);
    if (first) tellPage("first-frame");
    if (goOn) return;
    emscripten_cancel_main_loop();
    game->app.removeEventSink(game->input);
    game->app.end(game->runtime.engine());
    tellPage("quit");
}

SdlAppOptions appOptionsFor(const RunOptions& options) {
    SdlAppOptions a = windowOptionsFor(options);
    a.gles = true;  // WebGL2 is OpenGL ES 3.0
    return a;
}

}  // namespace
}  // namespace dl

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    dl::ParsedCommandLine cl = dl::parseCommandLine(args);
    if (!cl.error.empty() || cl.mode != dl::ParsedCommandLine::Mode::Run || cl.run.headless) {
        std::fprintf(stderr, "dashline: the page's options cannot be used: %s\n", cl.error.c_str());
        return 2;
    }
    dl::SdlInput::setHints();
    auto game = std::make_unique<dl::BrowserGame>(cl.run, dl::appOptionsFor(cl.run));
    if (!game->app.open()) {
        dl::tellPage("no-webgl2");
        return 1;
    }
    game->input.announceScreenSize();
    game->input.setPauseHandler(
        [g = game.get()](bool paused) { g->runtime.engine().applicationPause(paused); });
    game->app.addEventSink(game->input);
    if (!game->runtime.startFirstScene()) return 1;
    game->app.begin(game->runtime.engine());
    // Only a frame whose picture changes is drawn; the canvas keeps showing the last one.
    dl::RedrawRule rule = game->app.device().redrawRule();
    rule.onlyWhenChanged = true;
    game->app.device().setRedrawRule(rule);
    game->lastFrameMs = emscripten_get_now();
    dl::game = game.release();  // lives as long as the page
    emscripten_set_main_loop(dl::frame, 0, /*simulate_infinite_loop=*/false);
    return 0;
}

// Called by the page.
extern "C" {

// The --report JSON of the game as it stands (the page's dashlineReport()). The string stays
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* dl_web_report() {
    static std::string text;
    if (!dl::game) return "{}";
    const dl::Clock& clock = dl::game->runtime.engine().clock();
    text = dl::game->runtime.report(clock.frameCount, clock.unscaledTime);
    return text.c_str();
}

// The browser's back action: the phone's back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void dl_web_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// Where the active control of this name is, for the browser test's taps: "x y", its centre
// as fractions of the canvas from the top left, or "" when no such control is active. The
// controls are laid out on the input's screen, which is the game's frame inside the canvas.
EMSCRIPTEN_KEEPALIVE const char* dl_web_control_centre(const char* name) {
    static std::string text;
    text.clear();
    dl::Selectable* control = dl::UiSubsystem::findActiveControl(name);
    const int screenW = dl::Input::screenWidth(), screenH = dl::Input::screenHeight();
    if (!dl::game || !control || !control->layout() || screenW <= 0 || screenH <= 0) return "";
    int w = 0, h = 0;
    dl::game->app.window().drawableSize(w, h);
    const dl::GameFrame frame = dl::GameFrame::inside(w, h);
    const dl::Vec2 c = control->layout()->screenRect().center();
    const float x = float(frame.x) + c.x / float(screenW) * float(frame.width);
    const float yUp = float(frame.y) + c.y / float(screenH) * float(frame.height);
    text = std::to_string(x / float(w)) + " " + std::to_string(1.f - yUp / float(h));
    return text.c_str();
}

// The page hidden (1) or shown (0), as the app going to the background and back: a hidden
// page runs no frames, so the run pauses and the store saves here and now.
EMSCRIPTEN_KEEPALIVE void dl_web_hidden(int hidden) {
    if (dl::game) dl::game->input.reportPause(hidden != 0);
}
}
