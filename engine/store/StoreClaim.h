#pragma once

#include <memory>
#include <string>

namespace dl {

// One running game per saved progress store. Each copy of the game keeps the values it read at
// start and writes its own totals back, so two copies on one store write over each other's
// purchases and payouts and coins are lost. A game claims its store before opening it, and a
// second copy that cannot claim it does not start. The `prefs` commands read and change the
// file in a moment and never claim it, so they work beside a running game.
class StoreClaim {
  public:
    virtual ~StoreClaim() = default;
    // True when no other running game holds the store; it is then held until this claim is
    // destroyed or the process ends, however it ends.
    virtual bool claim() = 0;
};

// For a platform where a second copy cannot start (a phone), or that keeps to one copy itself
// (a browser page that sees whether another tab runs the game).
class NullStoreClaim final : public StoreClaim {
  public:
    bool claim() override { return true; }
};

// The desktop's claim: an exclusive lock on a file beside the store, STORE-lock, which the
// system lets go when the process ends, killed included. The file itself stays. When the lock
// cannot be taken the claim is granted: silently where the folder cannot be made or written
// (the store cannot save there either, and says so), else with one log line.
class FileStoreClaim final : public StoreClaim {
  public:
    explicit FileStoreClaim(std::string storePath);
    ~FileStoreClaim() override;
    FileStoreClaim(const FileStoreClaim&) = delete;
    FileStoreClaim& operator=(const FileStoreClaim&) = delete;

    bool claim() override;
    static std::string lockPath(const std::string& storePath) { return storePath + "-lock"; }

  private:
    std::string storePath_;
    int fd_ = -1;
};

// The claim that suits this build: a file lock where the system has one, else the null claim.
std::unique_ptr<StoreClaim> makeStoreClaim(const std::string& storePath);

}  // namespace dl
