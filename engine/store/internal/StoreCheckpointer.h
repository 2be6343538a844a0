#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace dl {

class SqliteDatabase;

// Copies the store's write-ahead log back into the file on a thread of its own, with a
// connection of its own. A checkpoint syncs the disk twice, which can take tens of
// milliseconds on a phone: on the game loop that would be a dropped frame at every one, and
// without checkpoints the log grows by about a kilobyte per saving frame until a nearly full
// disk no longer holds it. Once the copy has caught up, the thread also starts the log over
// from its beginning (that syncs the disk once more); for the last pages and the new start
// it holds the write turn, and a commit of the game that finds it held waits for the next
// frame instead of stalling this one.
//
// The thread is the store's private business: it touches the file and nothing else (no value,
// no log line), so the game loop stays single-threaded.
//
// Where the program has no threads (a browser page that is not cross-origin isolated) the
// checkpoint runs on the game loop when it is asked for. It costs little there: the file
// system is memory, so nothing waits for a disk, and the log it copies holds the few dozen
// pages of the commits since the last one.
class StoreCheckpointer {
  public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kOwnThread = false;
#else
    static constexpr bool kOwnThread = true;
#endif

    explicit StoreCheckpointer(std::string path);
    ~StoreCheckpointer();  // lets a checkpoint under way finish, then ends the thread
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Asks for a checkpoint and returns at once; requests made while one runs fold into one.
    void request();
    // Returns once no checkpoint is asked for or running.
    void waitUntilIdle();
    // The game's turn to commit: not owned while the thread finishes a checkpoint.
    std::unique_lock<std::mutex> tryWriteTurn();

  private:
    void run();
    // Opens the connection on first use; false while the file cannot be had.
    bool ready(SqliteDatabase& db, bool& opened) const;
    void checkpoint(SqliteDatabase& db);

    const std::string path_;
    std::mutex writeTurn_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::unique_ptr<SqliteDatabase> inlineDb_;  // without a thread: the connection
    bool inlineOpened_ = false;
    std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace dl
