// Ten simulated minutes of "gamePlay" played by the autoplay bot, headless, on one core: how
// much faster than real time it runs, and whether the live objects and the resident memory stay
// flat once the run has settled (sampled at every simulated minute). Played twice: with enough
// saved coins to pay every continue, so that one run goes on for the whole ten minutes, and
// with none, so that each crash ends the run and the bot restarts from the end screen.
//
// The speed-up is given against both the wall clock and the process's CPU time: on a busy
// machine the wall clock also counts the time spent waiting for a core.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"
#include "platform/headless/HeadlessLoop.h"
#include "player/PlayerController_QLMTone.h"

namespace {

constexpr int kMinutes = 10;
constexpr unsigned kSeed = 20261223;
// Enough saved coins for the bot to pay every continue it is offered (the n-th continue of a run
// costs 500 n), so one run chains on.
constexpr int kCoinsForContinues = 100000;

struct MinuteSample {
    int minute = 0;
    double wallSeconds = 0.0, cpuSeconds = 0.0;  // since the first frame
    long long frames = 0;
    std::size_t liveObjects = 0;
    double residentMiB = 0.0;
    int runs = 0, crashes = 0;
    dl::Vec3 runner{0.f};  // far below the track means it fell through
};

struct Played {
    std::string name;
    std::vector<MinuteSample> minutes;
};
std::vector<Played> played;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

std::size_t liveObjects() {
    std::size_t n = 0;
    for (const auto& o : dl::Engine::current().world().objects())
        if (!o->isDestroying()) ++n;
    return n;
}

// A fresh folder for the run's saved progress, removed afterwards.
class ScratchStore {
  public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dl-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    ~ScratchStore() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string file() const { return (folder_ / "prefs.db").string(); }

  private:
    std::filesystem::path folder_;
};

std::vector<MinuteSample> playTenMinutes(dl::GameRuntime& runtime) {
    std::vector<MinuteSample> samples;
    long long frames = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    for (int minute = 1; minute <= kMinutes; ++minute) {
        frames += dl::runHeadless(runtime.engine(), 60.0);
        std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        const dl::AutoplayBot& bot = *runtime.autoplay();
        samples.push_back({minute, wall.count(), cpuSeconds() - cpuStart, frames, liveObjects(),
                           residentMiB(), bot.runs(), bot.crashes(),
                           PlayerController_QLMTone::thisPosition});
    }
    return samples;
}

void BM_TenMinutesPlayedByTheBot(benchmark::State& state) {
    dl::Log::setEcho(false);
    const int savedCoins = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScratchStore store;
        dl::RunOptions options;
        options.headless = true;
        options.autoplay = true;
        options.scene = "gamePlay";
        options.seed = kSeed;
        options.prefsFile = store.file();
        dl::GameRuntime runtime(options);
        dl::Prefs::setInt(PrefsKeys::kTotalCoins, savedCoins);
        if (!runtime.startFirstScene()) {
            state.SkipWithError("the run scene is not registered");
            return;
        }
        played.push_back({savedCoins > 0 ? "paying every continue" : "restarting after each crash",
                          playTenMinutes(runtime)});
        const MinuteSample& first = played.back().minutes.front();
        const MinuteSample& last = played.back().minutes.back();
        state.SetIterationTime(last.wallSeconds);
        state.counters["speedup_wall"] = kMinutes * 60.0 / last.wallSeconds;
        state.counters["speedup_cpu"] = kMinutes * 60.0 / last.cpuSeconds;
        state.counters["frames"] = static_cast<double>(last.frames);
        state.counters["objects_1m"] = static_cast<double>(first.liveObjects);
        state.counters["objects_10m"] = static_cast<double>(last.liveObjects);
        state.counters["rss_1m_MiB"] = first.residentMiB;
        state.counters["rss_10m_MiB"] = last.residentMiB;
        state.counters["crashes"] = last.crashes;
    }
}
BENCHMARK(BM_TenMinutesPlayedByTheBot)
    ->ArgName("saved_coins")
    ->Arg(kCoinsForContinues)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Speed-ups so far and, on CPU time, over that minute alone (a growing world shows as a
// falling last column).
void printMinuteTable(const Played& run) {
    std::printf("\n%s\n%6s %7s %7s %9s %8s %9s %7s %8s %7s %5s %7s %9s %8s\n", run.name.c_str(),
                "minute", "wall s", "cpu s", "x (wall)", "x (cpu)", "x minute", "frames", "objects",
                "RSS MiB", "runs", "crashes", "runner z", "runner y");
    double cpuBefore = 0.0;
    for (const MinuteSample& s : run.minutes) {
        const double simulated = s.minute * 60.0;
        std::printf("%6d %7.2f %7.2f %8.0fx %7.0fx %8.0fx %7lld %8zu %7.1f %5d %7d %9.0f %8.2f\n",
                    s.minute, s.wallSeconds, s.cpuSeconds, simulated / s.wallSeconds,
                    simulated / s.cpuSeconds, 60.0 / (s.cpuSeconds - cpuBefore), s.frames,
                    s.liveObjects, s.residentMiB, s.runs, s.crashes, s.runner.z, s.runner.y);
        cpuBefore = s.cpuSeconds;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Played& run : played) printMinuteTable(run);
    return 0;
}
