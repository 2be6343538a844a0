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

FileStoreClaim::~FileStoreClaim() {
    if (fd_ >= 0) close(fd_);
}

bool FileStoreClaim::claim() {
    if (fd_ >= 0) return true;
    const std::string path = lockPath(storePath_);
    std::string problem = createParentFolders(storePath_);
    int fd = -1;
    if (problem.empty()) {
        // O_NONBLOCK: whatever stands there, opening it never waits (a FIFO would).
        // A lock file made before in a folder that is read-only now still locks.
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) problem = std::strerror(errno);
    }
    if (fd < 0) {
        Log::line("Cannot make sure that no other copy of the game uses " + quotedPath(storePath_) +
                  " (" + quotedPath(path) + ": " + problem + "); the game plays on");
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    if (!held) {
        Log::line("Cannot make sure that no other copy of the game uses " + quotedPath(storePath_) +
                  " (" + std::strerror(errno) + "); the game plays on");
        return true;
    }
    return false;
}

std::unique_ptr<StoreClaim> makeStoreClaim(const std::string& storePath) {
    return std::make_unique<FileStoreClaim>(storePath);
}

#endif

}  // namespace dl
