#pragma once

#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/store/SavedStore.h"

namespace dl {

// Keeps the saved progress store for the engine's life: installs it as the Prefs back end,
// commits each frame's writes at the very end of the frame, and leaves slow maintenance
// (checkpoints) to moments when a stall goes unnoticed: just after a scene load, when the app
// goes to the background, at shutdown. Shutdown also closes the store.
class StoreSubsystem : public Subsystem {
  public:
    explicit StoreSubsystem(std::unique_ptr<SavedStore> store);
    ~StoreSubsystem() override;

    void endFrame() override;
    void sceneLoaded() override;
    void applicationPause(bool paused) override;
    void shutdown() override;

    SavedStore& store() { return *store_; }

  private:
    std::unique_ptr<SavedStore> store_;
};

}  // namespace dl
