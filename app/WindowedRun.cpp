#include "app/WindowedRun.h"

#include <limits>

#include <SDL.h>

#include <cstdio>
#include <type_traits>

#include "app/GameRuntime.h"
#include "app/RunReport.h"
#include "app/WindowModule.h"
#include "app/WindowOptions.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputScript.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"

namespace dl {
namespace {

// Ends a windowed run after --seconds of real (unscaled) time, as the headless run does.
class QuitAfter final : public Subsystem {
  public:
    explicit QuitAfter(double seconds) : seconds_(seconds) {}
    void endFrame() override {
        Engine& e = Engine::current();
        if (e.clock().unscaledTime >= seconds_) e.requestQuit();
    }

  private:
    double seconds_;
};

// Keeps the GL driver loaded until the process ends. SDL unloads it when the window closes,
// and the allocations the driver keeps would then reach a sanitized build's leak checker from
// a library that is gone: nameless, so impossible to suppress, and the run would fail at exit.
// Never undone; the process's end releases it.
void keepGlDriverLoaded() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

// The report says what the window settled on, and for which device.
void reportQuality(const SdlApp& app) {
    RunReport::addContributor([q = app.quality(), device = app.renderer()](ReportJson& report) {
        report["quality"] = {{"tier", quality::name(q.tier)},
                             {"device", device},
                             {"multisample", q.multisamples},
                             {"render_scale", reportSixDigits(q.renderScale)},
                             {"filtering", quality::name(q.filtering)}};
    });
}

}  // namespace

int runWindowed(const RunOptions& options, std::unique_ptr<InputScript> script) {
    SdlAppOptions appOptions = windowOptionsFor(options);
    appOptions.screenshotPath = options.screenshotFile;
    appOptions.screenshotAt = options.screenshotAt;
    appOptions.fixedFrames = options.fixedFrames || !options.recordFile.empty();
    if (options.fixedFrames) {
        // Frames follow one another as fast as the window draws them, as headless frames do
        // (a recording instead plays at the game's own pace for the player).
        appOptions.vsync = false;
        appOptions.frameCap = std::numeric_limits<int>::max();
    }
    SdlInput::setHints();
    keepGlDriverLoaded();
    SdlApp app(appOptions);
    if (!app.open()) return 1;
    if (options.report) reportQuality(app);
    // Declared after the window so that the engine (and the mixer it owns) goes first.
    GameRuntime runtime(options, SdlAudio::open(), /*ownRender=*/false);
    runtime.useInputScript(std::move(script));
    SdlInput input(runtime.input(), app.window().handle());
    input.openAccelerometer();
    input.setPauseHandler([&runtime](bool paused) { runtime.engine().applicationPause(paused); });
    app.addEventSink(input);
    if (!runtime.startFirstScene()) return 1;
    QuitAfter quitAfter(options.seconds);
    if (options.seconds >= 0) runtime.engine().addSubsystem(quitAfter);
    int code = app.run(runtime.engine());
    runtime.engine().removeSubsystem(quitAfter);
    app.removeEventSink(input);
    const Clock& clock = runtime.engine().clock();
    if (options.report) {
        std::printf("%s\n", runtime.report(clock.frameCount, clock.unscaledTime).c_str());
        std::fflush(stdout);  // whatever happens at exit, the report is out
    }
    if (!runtime.saveRecording(clock.frameCount) && code == 0) code = 1;
    return code;
}

}  // namespace dl

// The module's entry point (see WindowModule.h).
extern "C" int dl_run_windowed(const dl::RunOptions* options, dl::InputScript* script) {
    static_assert(std::is_same_v<decltype(&dl_run_windowed), dl::WindowEntry>);
    return dl::runWindowed(*options, std::unique_ptr<dl::InputScript>(script));
}
