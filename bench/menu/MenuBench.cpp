// The menu scene headless: how long its load takes to the first frame, and what the first
// showing of the character screen costs (the frame that builds the stage with its six
// characters), against a later showing of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSubsystem.h"

namespace {

// Saved progress of the benchmark's own, removed at exit.
const std::string& scratchPrefs() {
    struct Scratch {
        std::string path =
            (std::filesystem::temp_directory_path() / "dashline-bench-menu.db").string();
        ~Scratch() {
            std::error_code ignored;
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(path + suffix, ignored);
        }
    };
    static Scratch scratch;
    return scratch.path;
}

std::unique_ptr<dl::GameRuntime> openMenu() {
    dl::RunOptions o;
    o.headless = true;
    o.scene = "MainMenu";
    o.prefsFile = scratchPrefs();
    auto runtime = std::make_unique<dl::GameRuntime>(o);
    runtime->startFirstScene();
    runtime->engine().runFrames(1);
    return runtime;
}

void clickAndFrame(dl::GameRuntime& runtime, const char* button) {
    dl::UiSubsystem::clickButtonNamed(button);
    runtime.engine().runFrames(1);
}

void BM_MenuSceneToItsFirstFrame(benchmark::State& state) {
    dl::Log::setEcho(false);
    for (auto _ : state) benchmark::DoNotOptimize(openMenu());
}
BENCHMARK(BM_MenuSceneToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_CharacterScreenFirstShown(benchmark::State& state) {
    dl::Log::setEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = openMenu();
        state.ResumeTiming();
        clickAndFrame(*runtime, "GameModeS");
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CharacterScreenFirstShown)->Unit(benchmark::kMillisecond);

void BM_CharacterScreenShownAgain(benchmark::State& state) {
    dl::Log::setEcho(false);
    auto runtime = openMenu();
    clickAndFrame(*runtime, "GameModeS");
    for (auto _ : state) {
        clickAndFrame(*runtime, "Back");
        clickAndFrame(*runtime, "GameModeS");
    }
}
BENCHMARK(BM_CharacterScreenShownAgain)->Unit(benchmark::kMillisecond);

}  // namespace
