#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dl {

// Name → index table looked up by hash, accepting string_view keys without building a string.
// Used for parameter, state and output names, which game code passes every frame.
class NameIndex {
  public:
    // The index stored for the name, or -1.
    int find(std::string_view name) const;
    // Stores the name with the given index unless the name is already present; returns the
    // index the name maps to afterwards.
    int insert(std::string name, int index);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> indices_;
};

}  // namespace dl
