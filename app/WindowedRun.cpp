#include "app/WindowedRun.h"

#include <cstdio>

#include "app/GameRuntime.h"
#include "engine/core/Subsystem.h"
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

}  // namespace

int runWindowed(const RunOptions& options) {
    SdlAppOptions appOptions;
    appOptions.width = options.width;
    appOptions.height = options.height;
    appOptions.renderScale = options.renderScale;
    appOptions.screenshotPath = options.screenshotFile;
    appOptions.screenshotAt = options.screenshotAt;
    SdlInput::setHints();
    SdlApp app(appOptions);
    if (!app.open()) return 1;
    // Declared after the window so that the engine (and the mixer it owns) goes first.
    GameRuntime runtime(options, SdlAudio::open(), /*ownRender=*/false);
    std::string error;
    if (!runtime.loadInputScript(error)) {
        std::fprintf(stderr, "dashline: %s\n", error.c_str());
        return 2;
    }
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
    if (options.report) {
        const Clock& clock = runtime.engine().clock();
        std::printf("%s\n", runtime.report(clock.frameCount, clock.unscaledTime).c_str());
    }
    return code;
}

}  // namespace dl
