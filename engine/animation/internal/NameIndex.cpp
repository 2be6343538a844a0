/*
 * Maps names to integers; the first index stored for a name wins, and later inserts return it.
 */
#include "engine/animation/internal/NameIndex.h"

namespace dl {

int NameIndex::find(std::string_view name) const {
    auto it = indices_.find(name);
    return it == indices_.end() ? -1 : it->second;
}

int NameIndex::insert(std::string name, int index) {
    return indices_.try_emplace(std::move(name), index).first->second;
}

}  // namespace dl
