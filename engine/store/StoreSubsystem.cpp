#include "engine/store/StoreSubsystem.h"

#include "engine/store/MemoryStore.h"
#include "engine/store/Prefs.h"

namespace dl {

StoreSubsystem::StoreSubsystem(std::unique_ptr<SavedStore> store)
    : store_(store ? std::move(store) : std::make_unique<MemoryStore>()) {
    Prefs::setBackend(store_.get());
}

StoreSubsystem::~StoreSubsystem() {
    store_->close();
    if (&Prefs::backend() == store_.get()) Prefs::setBackend(nullptr);
}

void StoreSubsystem::endFrame() {
    store_->commit();
}

void StoreSubsystem::sceneLoaded() {
    store_->checkpoint();
}

void StoreSubsystem::applicationPause(bool paused) {
    // A phone may end a backgrounded app without notice, so everything is made durable now.
    if (paused) store_->checkpoint();
}

void StoreSubsystem::shutdown() {
    store_->checkpoint();
    store_->close();
}

}  // namespace dl
