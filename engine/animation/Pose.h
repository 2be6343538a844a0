#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dl {

// Values for a controller's bindings, with a record of which ones were written. Clearing
// touches only the written entries, so a pose is cheap to reuse every frame.
class Pose {
  public:
    explicit Pose(std::size_t bindingCount = 0);

    void clear();
    void set(int binding, float value);
    bool has(int binding) const { return written_[binding] != 0; }
    float value(int binding) const { return values_[binding]; }
    // The written bindings, in the order first written since the last clear.
    std::span<const int> animated() const { return animated_; }

  private:
    std::vector<float> values_;
    std::vector<std::uint8_t> written_;
    std::vector<int> animated_;
};

}  // namespace dl
