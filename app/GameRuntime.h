#pragma once

#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace dl {

class Subsystem;

// The engine with every service the game uses, set up the same way for a window and for a
// headless run; only the back ends handed in differ.
class GameRuntime {
  public:
    explicit GameRuntime(const RunOptions& options);
    ~GameRuntime();

    // Registers the scenes and starts the one asked for (or the first); false if none.
    bool startFirstScene();
    Engine& engine() { return engine_; }
    const RunOptions& options() const { return options_; }

  private:
    void addServices();

    RunOptions options_;
    Engine engine_;
};

}  // namespace dl
