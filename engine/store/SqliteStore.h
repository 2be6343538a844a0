#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/ValueLimits.h"

namespace dl {

class StoreCheckpointer;
class StoreWrites;
enum class TableFit;

// How much of the disk a store reaches.
enum class Persistence {
    ReadWrite,  // changes are saved to the file (at once, or once it lets the store in again)
    ReadOnly,   // values were loaded from the file, but changes stay in memory
    None,       // the file could not be read: the store started empty, in memory only
};

struct StoreOptions {
    // Checks every value read from the file; none: values are taken as read.
    ValueLimits limits;
    // The game waits a fraction of a second at most for another program's lock, then plays on
    // and saves once the lock is gone. A command (patient) waits a few seconds for it, and
    // then reports the file as locked.
    bool patient = false;
    // A lock that keeps the game's commits out for less than this is not told in the log
    // (the lock met at open, after its wait, always is).
    std::chrono::milliseconds quietLockFor{1000};
};

// The saved progress store on an SQLite file. Reads are served from memory (the whole file is
// loaded at open); writes land in memory at once and reach the file at commit(), one
// transaction per frame, so a process killed between frames loses nothing. The write-ahead
// log is checkpointed in the background every few dozen commits (see StoreCheckpointer) and
// at quiet moments (checkpoint()), so that it stays a few dozen kilobytes long; only a game
// that commits faster than the background can follow (headless, flat out) checkpoints in a
// commit now and then, so that the log never passes about 100 KB.
//
// The store never fails the game, and never loses what it was given while the game runs:
// - a file held by another program's lock: the store plays on from what could be read and
//   saves once the lock is gone; values it could not read then are loaded, and its own
//   changes are kept over them. A lock that kept readers out too left the store with the main
//   file alone, without what the write-ahead log holds; once the whole file has been read,
//   the changes made from that part are saved only if it held what the whole file holds.
//   Otherwise each was worked out from a value that is no longer the saved one (a purchase
//   charged to a stale balance), so they are all dropped, with one line, and nothing of them
//   is written over the newer values;
// - a write that fails (a full disk): the changes stay in memory and are written again a few
//   frames later, until there is room. A disk that is full from the start is the same: the
//   values are read without writing anything beside the file, and saved once there is room;
// - a damaged file, or one whose table is not laid out as this store lays it out, is kept
//   aside and a fresh store started with every value that could still be read from it;
// - a row another program wrote in a type of its own: a number of the other numeric type
//   reads as that number where it is exact (50000.0 as the int 50000); anything else (text,
//   a blob, an integer beyond 32 bits) reads as absent, with a line for each key;
// - a file without the store's table but with others (a table renamed by hand) is started
//   empty beside them, with a line, rather than passing for a fresh installation;
// - a file that cannot be written leaves the values in memory.
// Each event logs one line, and saving again after a failure another.
class SqliteStore : public SavedStore {
  public:
    // Always returns a usable store; see persistence() for how far it reaches.
    static std::unique_ptr<SqliteStore> open(const std::string& path, StoreOptions options = {});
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
    // True while some change has not reached the file (not committed yet, the file is locked
    // or full, or the store does not save).
    bool hasUnsavedChanges() const { return clearPending_ || !dirty_.empty(); }
    // True while another program's lock keeps the store from the file.
    bool isLockedOut() const { return trouble_ == Trouble::Locked; }
    const std::string& path() const { return path_; }
    // Returns once a background checkpoint asked for has finished (for tests and benches).
    void waitForBackgroundWork();

    // Commits that are skipped after a failed one before the store tries again: a quarter
    // of a second at 60 frames a second.
    static constexpr int kRetryFrames = 15;

  private:
    using Clock = std::chrono::steady_clock;
    // How far one attempt to reach the file got.
    enum class Reach { Ok, Locked, WritesLocked, NoRoom, Damaged, Foreign, ReadOnlyFile, Unusable };
    enum class Trouble { None, Locked, WriteFailed };

    SqliteStore(std::string path, StoreOptions options);

    void attach();
    // One attempt to open the file, check it, read it (`load`) and make it ready for writes,
    // waiting for locks until the deadline; a damaged or foreign file is started over.
    Reach reachFile(Clock::time_point deadline);
    Reach connect(Clock::time_point deadline, bool load);
    Reach unusable(int rc);
    Reach noRoom(int rc);
    bool reconnect(Clock::time_point deadline);
    Reach startOver(Reach why, Clock::time_point deadline);
    int readLayout(bool load, TableFit& fit, MemoryStore& rows, std::string& otherTables);
    void tellOfOtherTables(const std::string& tables);
    void readWhatCanBeRead();
    void readWithoutRoom();
    void loadWithoutSaving(const std::string& reason);
    int setUp(bool createTable, Clock::time_point deadline);
    int readRows(MemoryStore& into);
    void takeFileValues(MemoryStore fromFile);
    void dropChangesFromAStalePart(const MemoryStore& whole);
    void adopt(const std::string& key, const StoreValue& value, MemoryStore& into);
    void saveChanges(Clock::time_point deadline);
    int writeChanges();
    void markDirty(std::string_view key);
    void meetTrouble(Trouble trouble, const std::string& reason, bool sayAtOnce);
    void troubleOver();
    void checkpointSoon();
    void catchUp();
    static int onLogWritten(void* store, sqlite3* db, const char* name, int pages);
    void detach();
    void stopSaving(const std::string& reason);

    std::string path_;
    StoreOptions options_;
    MemoryStore values_;
    std::set<std::string, std::less<>> dirty_;
    std::set<std::string, std::less<>> clampedKeys_;   // logged once each
    std::set<std::string, std::less<>> unusableKeys_;  // logged once each
    bool clearPending_ = false;
    Persistence persistence_ = Persistence::None;
    bool attached_ = false;  // the file is open and ready for writes
    bool loaded_ = false;    // values_ holds what the file holds (plus this run's changes)
    // What a read cut short by a lock found, until the whole file has been read.
    std::optional<MemoryStore> partRead_;
    Trouble trouble_ = Trouble::None;
    Trouble told_ = Trouble::None;  // the trouble the log has been told about
    Clock::time_point troubleSince_;
    int retryIn_ = 0;  // commits to skip before the next attempt
    int commitsSinceCheckpoint_ = 0;
    int logPages_ = 0;    // in the write-ahead log after the last commit
    std::string reason_;  // why the last attempt to reach the file failed

    // Declared after the database so that they are finalized before it closes.
    SqliteDatabase db_;
    std::unique_ptr<StoreWrites> writes_;
    std::unique_ptr<StoreCheckpointer> checkpointer_;
};

}  // namespace dl
