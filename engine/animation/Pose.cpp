/*
 * Keeps a value and a written flag per binding, and lists each written binding once.
 */
#include "engine/animation/Pose.h"

namespace dl {

Pose::Pose(std::size_t bindingCount) : values_(bindingCount, 0.0f), written_(bindingCount, 0) {
    animated_.reserve(bindingCount);
}

void Pose::clear() {
    // The list names the flags to drop, so it is emptied last.
    for (int binding : animated_) written_[binding] = 0;
    animated_.clear();
}

void Pose::set(int binding, float value) {
    if (!written_[binding]) {
        written_[binding] = 1;
        animated_.push_back(binding);
    }
    values_[binding] = value;
}

}  // namespace dl
