#include "engine/store/StoreCheckpointer.h"

#include <sqlite3.h>

#include "engine/store/SqliteDatabase.h"

namespace dl {

StoreCheckpointer::StoreCheckpointer(std::string path)
    : path_(std::move(path)), thread_([this] { run(); }) {}

StoreCheckpointer::~StoreCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void StoreCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_all();
}

void StoreCheckpointer::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (!requested_ && !running_) || stopping_; });
}

void StoreCheckpointer::run() {
    SqliteDatabase db;
    bool ready = false;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        // Existing: a file that has gone (moved aside) is not created again here. A fresh
        // connection learns that the file is in WAL mode only when it first reads it.
        if (!ready)
            ready = db.open(path_, OpenMode::Existing) == SQLITE_OK &&
                    db.exec("PRAGMA schema_version") == SQLITE_OK;
        if (ready) {
            // A failure loses nothing: the frames stay in the log for the next attempt.
            sqlite3_wal_checkpoint_v2(db.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace dl
