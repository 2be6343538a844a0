#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace dl {

// Copies the store's write-ahead log back into the file on a thread of its own, with a
// connection of its own. A checkpoint syncs the disk twice, which can take tens of
// milliseconds on a phone: on the game loop that would be a dropped frame at every one, and
// without checkpoints the log grows by about a kilobyte per saving frame until a nearly full
// disk no longer holds it. The checkpoint is passive, so it never holds up the game's own
// commits, and once it has caught up the next commit starts the log over from its beginning.
//
// The thread is the store's private business: it touches the file and nothing else (no value,
// no log line), so the game loop stays single-threaded.
class StoreCheckpointer {
  public:
    explicit StoreCheckpointer(std::string path);
    ~StoreCheckpointer();  // lets a checkpoint under way finish, then ends the thread
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Asks for a checkpoint and returns at once; requests made while one runs fold into one.
    void request();
    // Returns once no checkpoint is asked for or running.
    void waitUntilIdle();

  private:
    void run();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace dl
