#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"

namespace dl {

// How much of the disk a store reaches.
enum class Persistence {
    ReadWrite,  // values were loaded from the file and changes are saved to it
    ReadOnly,   // values were loaded from the file, but changes stay in memory
    None,       // the file could not be read: the store started empty, in memory only
};

// The saved progress store on an SQLite file. Reads are served from memory (the whole file is
// loaded at open); writes land in memory at once and reach the file at commit(), one
// transaction per frame, so a process killed between frames loses nothing. Automatic WAL
// checkpoints are off because one can stall a write for over ten milliseconds; checkpoint()
// runs them at quiet moments instead.
//
// The store never fails the game: a damaged file is kept aside and a fresh one started, and a
// file that cannot be written leaves the values in memory. Either event logs one line.
class SqliteStore : public SavedStore {
  public:
    // Always returns a usable store; see persistence() for how far it reaches.
    static std::unique_ptr<SqliteStore> open(const std::string& path);
    ~SqliteStore() override;

    int getInt(std::string_view key, int defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void deleteAll() override;
    void commit() override;
    void checkpoint() override;
    void close() override;
    std::vector<StoreEntry> entries() const override;

    Persistence persistence() const { return persistence_; }
    // True while some change has not reached the file (not committed yet, the file was busy
    // at the last commit, or the store does not save).
    bool hasUnsavedChanges() const { return clearPending_ || !dirty_.empty(); }
    const std::string& path() const { return path_; }

  private:
    explicit SqliteStore(std::string path);

    void attach();
    int openSoundFile(OpenMode mode);
    int startOverFromDamage();
    void loadWithoutSaving(const std::string& reason);
    int configure();
    int load();
    int prepareWrites();
    int writeChanges();
    int writeEntry(std::string_view key, const StoreValue& value);
    // Whether a commit waits for another process's lock (up to a second) or gives up at once.
    void waitForLocks(bool wait);
    void markDirty(std::string_view key);
    void stopSaving(const std::string& reason);

    std::string path_;
    MemoryStore values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearPending_ = false;
    bool lockedOut_ = false;  // the last commit found the file locked by another process
    Persistence persistence_ = Persistence::None;

    // Declared after the database so that they are finalized before it closes.
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
};

}  // namespace dl
