#pragma once

#include <cstdint>
#include <string_view>

namespace dl::test {

// Folds what a run looks like at the end of each frame into one 64-bit value (FNV-1a): every
// live object's name, active flag and world position (rounded to 1e-4), the runner's state, the
// clocks and the saved store's entries. Two runs hash alike only when they pass through the
// same states in the same order.
class FrameHasher {
  public:
    // Reads the current engine.
    void addFrame();
    std::uint64_t value() const { return hash_; }

  private:
    void addObjects();
    void addRunner();
    void addClocks();
    void addStore();

    void addBytes(const void* data, std::size_t size);
    void addText(std::string_view text);
    void addWhole(long long v);
    void addRounded(double v);

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace dl::test
