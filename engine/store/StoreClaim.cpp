#include "engine/store/StoreClaim.h"

#include <cerrno>
#include <cstring>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/store/StoreFiles.h"

namespace dl {

FileStoreClaim::FileStoreClaim(std::string storePath) : storePath_(std::move(storePath)) {}

#if defined(__EMSCRIPTEN__)

FileStoreClaim::~FileStoreClaim() = default;

bool FileStoreClaim::claim() {
    return true;
}

std::unique_ptr<StoreClaim> makeStoreClaim(const std::string&) {
    return std::make_unique<NullStoreClaim>();
}

#else

namespace {

// Where the lock cannot be taken the game plays unguarded. A folder that cannot be made or
// written is not told here: the store cannot save there either, and says so itself.
bool grantUnchecked(const std::string& storePath, int error) {
    if (error != EACCES && error != EROFS && error != ENOENT && error != ENOTDIR)
        Log::line("Cannot make sure that no other copy of the game uses " + quotedPath(storePath) +
                  " (" + std::strerror(error) + "); the game plays on");
    return true;
}

}  // namespace

FileStoreClaim::~FileStoreClaim() {
    if (fd_ >= 0) close(fd_);
}

bool FileStoreClaim::claim() {
    if (fd_ >= 0) return true;
    if (!createParentFolders(storePath_).empty()) return grantUnchecked(storePath_, ENOENT);
    const std::string path = lockPath(storePath_);
    // O_NONBLOCK: whatever stands there, opening it never waits (a FIFO would). A lock file
    // made before in a folder that is read-only now still locks.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return grantUnchecked(storePath_, errno);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? false : grantUnchecked(storePath_, error);
}

std::unique_ptr<StoreClaim> makeStoreClaim(const std::string& storePath) {
    return std::make_unique<FileStoreClaim>(storePath);
}

#endif

}  // namespace dl
