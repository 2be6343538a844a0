// What saving costs the frame: a busy frame's writes with their commit (goal: under 0.5 ms),
// with the background checkpoints that keep the log small, and the checkpoint of a quiet
// moment.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dl-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(root_); }
    std::string file() const { return (root_ / "prefs.db").string(); }

  private:
    std::filesystem::path root_;
};

const std::array<std::string, 10> kFrameKeys = {
    "TotalCoins",   "MissionCoinsCount",         "MissionJumpCount", "MissionRoll/SlideCount",
    "BestDistance", "MissionswipeLeftCount",     "brokenCount",      "MissionDestroyPotsCount",
    "CollectCoins", "MissionDestroyBarrelCount",
};

// Ten read-modify-writes and the end-of-frame commit, frames flat out, with the store's own
// checkpoints in the background (every 30 commits). While one finishes (a millisecond or
// two), frames leave their changes to the next one. Counters: the log's size at its largest
// and at the end, in KiB.
void BM_FrameOfTenWritesAndCommit(benchmark::State& state) {
    dl::Log::setEcho(false);
    BenchFolder folder;
    auto store = dl::SqliteStore::open(folder.file());
    for (const std::string& key : kFrameKeys) store->setInt(key, 0);
    store->commit();
    std::uintmax_t largest = 0;
    std::int64_t frame = 0;
    for (auto _ : state) {
        for (const std::string& key : kFrameKeys) store->setInt(key, store->getInt(key, 0) + 1);
        store->commit();
        if (++frame % 64 == 0) {
            state.PauseTiming();
            largest = std::max(largest, std::filesystem::file_size(folder.file() + "-wal"));
            state.ResumeTiming();
        }
    }
    if (store->persistence() != dl::Persistence::ReadWrite) state.SkipWithError("not saving");
    state.counters["wal_max_kib"] = static_cast<double>(largest) / 1024.0;
    state.counters["wal_end_kib"] =
        static_cast<double>(std::filesystem::file_size(folder.file() + "-wal")) / 1024.0;
}
BENCHMARK(BM_FrameOfTenWritesAndCommit)->Unit(benchmark::kMicrosecond);

// The same frames with two milliseconds between them (untimed), as in play, where the
// background checkpoints have time to catch up. Counters: the slowest frame, and the log's
// size at its largest, in KiB.
void BM_FramesWithTimeBetween(benchmark::State& state) {
    dl::Log::setEcho(false);
    BenchFolder folder;
    auto store = dl::SqliteStore::open(folder.file());
    double slowest = 0.0;
    std::uintmax_t largest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& key : kFrameKeys) store->setInt(key, store->getInt(key, 0) + 1);
        store->commit();
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(end - start).count());
        largest = std::max(largest, std::filesystem::file_size(folder.file() + "-wal"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        state.ResumeTiming();
    }
    state.counters["slowest_us"] = slowest;
    state.counters["wal_max_kib"] = static_cast<double>(largest) / 1024.0;
}
BENCHMARK(BM_FramesWithTimeBetween)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// The checkpoint after a run's worth of frames: what a scene load or a pause absorbs.
void BM_CheckpointAfterFrames(benchmark::State& state) {
    dl::Log::setEcho(false);
    BenchFolder folder;
    auto store = dl::SqliteStore::open(folder.file());
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int64_t frame = 0; frame < state.range(0); ++frame) {
            store->setInt(kFrameKeys[frame % kFrameKeys.size()], static_cast<int>(frame));
            store->commit();
        }
        state.ResumeTiming();
        store->checkpoint();
    }
}
// A fixed count: the frames between two checkpoints are untimed, and the timed part is small.
BENCHMARK(BM_CheckpointAfterFrames)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
