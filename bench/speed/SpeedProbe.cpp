// Measures what bench/speed.sh cannot see from outside the game's process:
//
//   speed_probe start-windowed WxH   ms from launch to the first frame on screen
//   speed_probe start-headless       ms from launch to the end of the first headless frame
//   speed_probe idle WxH S M [F]     the window's own loop on the still start dialog: CPU ms
//                                    per frame, frames per second and CPU per wall second (%)
//                                    over M seconds, after S seconds and F frames
//   speed_probe menu WxH S M [BUTTON] the same on the main menu, after pressing BUTTON (the
//                                    character stage is "GameModeS")
//   speed_probe headless SECONDS     bot play on one core: simulated seconds per CPU second
//   speed_probe long MINUTES STEP    one run with every continue paid: CPU ms per simulated
//                                    second over each STEP minutes, and the live objects
//
// Where dashline loads its window back end as a module, the windowed probes are built as
// speed_probe_window and speed_probe loads no window library.
// Each probe plays from fresh saved progress (see ScratchPrefs).
// "Launch" is the moment in DL_SPEED_LAUNCHED (seconds since the epoch, as bash's
// $EPOCHREALTIME gives it, taken right before exec), else the start of main. The start-up
// probes go through the same steps as dashline: the runtime with its services, the window
// (with its audio and input) when there is one, the first scene, one frame.
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AutoplayBot.h"
#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "platform/headless/HeadlessLoop.h"
#if DL_WINDOW
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#endif

namespace {

using Clock = std::chrono::system_clock;
// The bot plays only the run; the still "READY?" dialog is its start.
const std::string kRunScene = "gamePlay";
const std::string kMenuScene = "MainMenu";
const Clock::time_point kMainEntered = Clock::now();

double msSinceLaunch() {
    Clock::time_point launched = kMainEntered;
    if (const char* at = std::getenv("DL_SPEED_LAUNCHED")) {
        const double seconds = std::strtod(at, nullptr);
        if (seconds > 0.0)
            launched = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(seconds)));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A fresh saved-progress file for each probe, so that none starts from another's state. In
// the folder named by DL_SPEED_DATA, when given, which keeps whatever else the game leaves
// beside its saved progress from one probe to the next (as a player's data folder does);
// else in a scratch folder of its own.
struct ScratchPrefs {
    std::filesystem::path folder;
    bool kept = false;
    ScratchPrefs() {
        if (const char* data = std::getenv("DL_SPEED_DATA"); data && *data) {
            folder = data;
            kept = true;
            std::filesystem::create_directories(folder);
            removePrefs();
            return;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dl-speed-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~ScratchPrefs() {
        std::error_code ignored;
        if (kept)
            removePrefs();
        else
            std::filesystem::remove_all(folder, ignored);
    }
    void removePrefs() const {
        std::error_code ignored;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(file() + suffix, ignored);
    }
    std::string file() const { return (folder / "prefs.db").string(); }
};

// An empty scene is the first one of the list, where a player's launch begins.
dl::RunOptions runOptions(const ScratchPrefs& prefs, bool headless, const std::string& scene = "") {
    dl::RunOptions o;
    o.headless = headless;
    o.scene = scene;
    o.prefsFile = prefs.file();
    o.seed = 20261223;
    return o;
}

int startHeadless() {
    ScratchPrefs prefs;
    dl::GameRuntime runtime(runOptions(prefs, true));
    if (!runtime.startFirstScene()) return 1;
    runtime.engine().frame(dl::Engine::kHeadlessFrame);
    std::printf("%.1f\n", msSinceLaunch());
    return 0;
}

#if DL_WINDOW
// Samples the process's CPU time once the settle time and frame count have passed and again
// `measure` seconds of unscaled time later, then ends the loop. The frame count matters where
// something on screen moves a step per frame: on a slow machine it takes longer to finish.
// With a button named, it is pressed on the third frame (the screens are up by then).
class IdleSampler final : public dl::Subsystem {
  public:
    IdleSampler(double settle, double measure, long long settleFrames, std::string button = "")
        : from_(settle), measure_(measure), fromFrame_(settleFrames), button_(std::move(button)) {}
    void endFrame() override {
        dl::Engine& e = dl::Engine::current();
        if (!button_.empty() && e.clock().frameCount == 3 &&
            !dl::UiSubsystem::clickButtonNamed(button_))
            std::fprintf(stderr, "speed_probe: no button %s\n", button_.c_str());
        const double now = e.clock().unscaledTime;
        if (startFrame_ < 0 && now >= from_ && e.clock().frameCount >= fromFrame_) {
            startFrame_ = e.clock().frameCount;
            startCpu_ = cpuSeconds();
            startAt_ = now;
            startWall_ = Clock::now();
        }
        if (startFrame_ >= 0 && now >= startAt_ + measure_) {
            const double frames = double(e.clock().frameCount - startFrame_);
            const double cpu = cpuSeconds() - startCpu_;
            const double wall = std::chrono::duration<double>(Clock::now() - startWall_).count();
            std::printf("%.3f %.1f %.0f\n", cpu * 1000.0 / frames, frames / (now - startAt_),
                        100.0 * cpu / wall);
            e.requestQuit();
        }
    }

  private:
    double from_, measure_;
    long long fromFrame_;
    std::string button_;
    long long startFrame_ = -1;
    double startCpu_ = 0.0, startAt_ = 0.0;
    Clock::time_point startWall_;
};
#endif

#if DL_WINDOW
// The steps of dashline's windowed start; `run` goes on from the scene opened first.
int windowed(const std::string& size, const std::string& scene,
             const std::function<int(dl::SdlApp&, dl::GameRuntime&)>& run) {
    ScratchPrefs prefs;
    dl::RunOptions options = runOptions(prefs, false, scene);
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) return 2;
    dl::SdlAppOptions appOptions;
    appOptions.width = options.width;
    appOptions.height = options.height;
    dl::SdlInput::setHints();
    dl::SdlApp app(appOptions);
    if (!app.open()) return 1;
    dl::GameRuntime runtime(options, dl::SdlAudio::open(), /*ownRender=*/false);
    dl::SdlInput input(runtime.input(), app.window().handle());
    input.openAccelerometer();
    app.addEventSink(input);
    if (!runtime.startFirstScene()) return 1;
    const int code = run(app, runtime);
    app.removeEventSink(input);
    return code;
}

int startWindowed(const std::string& size) {
    return windowed(size, "", [](dl::SdlApp& app, dl::GameRuntime& runtime) {
        runtime.engine().addSubsystem(app.render());
        app.step(runtime.engine(), dl::Engine::kHeadlessFrame);  // drawn and swapped
        std::printf("%.1f\n", msSinceLaunch());
        runtime.engine().removeSubsystem(app.render());
        return 0;
    });
}

int idleWindowed(const std::string& size, const std::string& scene, double settle,
                 double measure, long long frames, const std::string& button = "") {
    return windowed(size, scene, [&](dl::SdlApp& app, dl::GameRuntime& runtime) {
        IdleSampler sampler(settle, measure, frames, button);
        runtime.engine().addSubsystem(sampler);
        const int code = app.run(runtime.engine());
        runtime.engine().removeSubsystem(sampler);
        return code;
    });
}
#else
int noWindow() {
    std::fprintf(stderr, "speed_probe: this build has no window (see speed_probe_window)\n");
    return 1;
}
int startWindowed(const std::string&) {
    return noWindow();
}
int idleWindowed(const std::string&, const std::string&, double, double, long long,
                 const std::string& = "") {
    return noWindow();
}
#endif

std::size_t liveObjects(dl::GameRuntime& runtime) {
    std::size_t n = 0;
    for (const auto& o : runtime.engine().world().objects())
        if (!o->isDestroying()) ++n;
    return n;
}

// The bot plays the run scene, opened directly; paying continues keeps one run going.
struct BotPlay {
    ScratchPrefs prefs;
    dl::GameRuntime runtime;
    explicit BotPlay(int savedCoins) : runtime(options(prefs)) {
        dl::Prefs::setInt(PrefsKeys::kTotalCoins, savedCoins);
    }
    static dl::RunOptions options(const ScratchPrefs& prefs) {
        dl::RunOptions o = runOptions(prefs, true, kRunScene);
        o.autoplay = true;
        return o;
    }
};

int headlessSpeed(double seconds) {
    BotPlay play(0);
    if (!play.runtime.startFirstScene()) return 1;
    const double cpuStart = cpuSeconds();
    const long long frames = dl::runHeadless(play.runtime.engine(), seconds);
    const double cpu = cpuSeconds() - cpuStart;
    std::printf("%.0f %lld %.3f\n", seconds / cpu, frames, cpu);
    return 0;
}

int longRun(int minutes, int step) {
    BotPlay play(100000000);  // pays every continue of the hour (the n-th costs 500 n)
    if (!play.runtime.startFirstScene()) return 1;
    for (int from = 0; from < minutes; from += step) {
        const double cpuStart = cpuSeconds();
        dl::runHeadless(play.runtime.engine(), step * 60.0);
        const double msPerSecond = (cpuSeconds() - cpuStart) * 1000.0 / (step * 60.0);
        std::printf("%d %d %.3f %zu %d\n", from, from + step, msPerSecond,
                    liveObjects(play.runtime), play.runtime.autoplay()->runs());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    dl::Log::setEcho(false);
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string arg = argc > 2 ? argv[2] : "";
    if (mode == "start-headless") return startHeadless();
    if (mode == "start-windowed") return startWindowed(arg.empty() ? "720x1280" : arg);
    if (mode == "idle" && argc > 4)
        return idleWindowed(arg, kRunScene, std::stod(argv[3]), std::stod(argv[4]),
                            argc > 5 ? std::stoll(argv[5]) : 0);
    if (mode == "menu" && argc > 4)
        return idleWindowed(arg, kMenuScene, std::stod(argv[3]), std::stod(argv[4]), 0,
                            argc > 5 ? argv[5] : "");
    if (mode == "headless") return headlessSpeed(arg.empty() ? 600.0 : std::stod(arg));
    if (mode == "long")
        return longRun(arg.empty() ? 60 : std::stoi(arg), argc > 3 ? std::stoi(argv[3]) : 10);
    std::fprintf(stderr,
                 "usage: speed_probe start-windowed [WxH] | start-headless | idle WxH SETTLE "
                 "MEASURE [FRAMES] | menu WxH SETTLE MEASURE [BUTTON] | headless [SECONDS] | long [MINUTES [STEP]]\n");
    return 2;
}
