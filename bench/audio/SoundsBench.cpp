#include <benchmark/benchmark.h>

#include "scenes/sounds/GameClips.h"
#include "scenes/sounds/Music.h"

// Every clip is made at start-up, so the whole set must be quick: well under 100 ms.
static void BM_MakeGameClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dl::sounds::makeGameClips());
}
BENCHMARK(BM_MakeGameClips)->Unit(benchmark::kMillisecond);

// The largest single recipe.
static void BM_BackgroundTune(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dl::sounds::backgroundTune());
}
BENCHMARK(BM_BackgroundTune)->Unit(benchmark::kMillisecond);
