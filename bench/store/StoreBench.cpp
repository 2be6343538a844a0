// What saving costs the frame: a busy frame's writes with their commit (goal: under 0.5 ms),
// and the checkpoint kept for quiet moments.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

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

// Ten read-modify-writes and the end-of-frame commit. The WAL is checkpointed (untimed) every
// thousand frames, as a scene load would, so that the file does not grow without end.
void BM_FrameOfTenWritesAndCommit(benchmark::State& state) {
    dl::Log::setEcho(false);
    BenchFolder folder;
    auto store = dl::SqliteStore::open(folder.file());
    for (const std::string& key : kFrameKeys) store->setInt(key, 0);
    store->commit();
    std::int64_t frame = 0;
    for (auto _ : state) {
        for (const std::string& key : kFrameKeys) store->setInt(key, store->getInt(key, 0) + 1);
        store->commit();
        if (++frame % 1000 == 0) {
            state.PauseTiming();
            store->checkpoint();
            state.ResumeTiming();
        }
    }
    if (store->persistence() != dl::Persistence::ReadWrite) state.SkipWithError("not saving");
}
BENCHMARK(BM_FrameOfTenWritesAndCommit)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_CheckpointAfterFrames)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
