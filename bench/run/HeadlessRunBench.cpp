// Ten simulated minutes of "gamePlay" played by the autoplay bot, headless, on one core: how
// much faster than real time it runs, and whether the live objects and the resident memory stay
// flat once the run has settled (sampled at every simulated minute). Played twice: with enough
// saved coins to pay every continue, so that one run goes on for the whole ten minutes, and
// with none, so that each crash ends the run and the bot restarts from the end screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>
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

namespace {

constexpr int kMinutes = 10;
constexpr unsigned kSeed = 20261223;
// Enough saved coins for the bot to pay every continue it is offered (the n-th continue of a run
// costs 500 n), so one run chains on.
constexpr int kCoinsForContinues = 100000;

struct MinuteSample {
    int minute = 0;
    double wallSeconds = 0.0;
    long long frames = 0;
    std::size_t liveObjects = 0;
    double residentMiB = 0.0;
    int runs = 0, crashes = 0;
};

struct Played {
    std::string name;
    std::vector<MinuteSample> minutes;
};
std::vector<Played> played;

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

void BM_TenMinutesPlayedByTheBot(benchmark::State& state) {
    dl::Log::setEcho(false);
    for (auto _ : state) {
        ScratchStore store;
        dl::RunOptions options;
        options.headless = true;
        options.autoplay = true;
        options.scene = "gamePlay";
        options.seed = kSeed;
        options.prefsFile = store.file();
        dl::GameRuntime runtime(options);
        dl::Prefs::setInt(PrefsKeys::kTotalCoins, static_cast<int>(state.range(0)));
        if (!runtime.startFirstScene()) {
            state.SkipWithError("the run scene is not registered");
            return;
        }
        played.push_back(
            {state.range(0) > 0 ? "paying every continue" : "restarting after each crash", {}});
        std::vector<MinuteSample>& samples = played.back().minutes;
        long long frames = 0;
        auto start = std::chrono::steady_clock::now();
        for (int minute = 1; minute <= kMinutes; ++minute) {
            frames += dl::runHeadless(runtime.engine(), 60.0);
            std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            const dl::AutoplayBot& bot = *runtime.autoplay();
            samples.push_back({minute, wall.count(), frames, liveObjects(), residentMiB(),
                               bot.runs(), bot.crashes()});
        }
        const MinuteSample& first = samples.front();
        const MinuteSample& last = samples.back();
        state.SetIterationTime(last.wallSeconds);
        state.counters["speedup"] = kMinutes * 60.0 / last.wallSeconds;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["objects_1m"] = static_cast<double>(first.liveObjects);
        state.counters["objects_10m"] = static_cast<double>(last.liveObjects);
        state.counters["rss_1m_MiB"] = first.residentMiB;
        state.counters["rss_10m_MiB"] = last.residentMiB;
        state.counters["runs"] = last.runs;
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

void printMinuteTable(const Played& run) {
    std::printf("\n%s\n%6s %9s %9s %8s %8s %9s %5s %8s\n", run.name.c_str(), "minute", "wall s",
                "speed-up", "frames", "objects", "RSS MiB", "runs", "crashes");
    for (const MinuteSample& s : run.minutes)
        std::printf("%6d %9.2f %8.0fx %8lld %8zu %9.1f %5d %8d\n", s.minute, s.wallSeconds,
                    s.minute * 60.0 / s.wallSeconds, s.frames, s.liveObjects, s.residentMiB, s.runs,
                    s.crashes);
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
