#include "engine/input/InputSubsystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSource.h"

namespace dl {
namespace {

InputSubsystem* g_current = nullptr;

double unscaledNow() {
    return Engine::exists() ? Engine::current().clock().unscaledTime : 0.0;
}

}  // namespace

InputSubsystem::InputSubsystem() : previous_(g_current) {
    g_current = this;
}

InputSubsystem::~InputSubsystem() {
    // A subsystem that dies before its engine takes itself out of the loop.
    if (Engine::exists()) Engine::current().removeSubsystem(*this);
    if (g_current == this) g_current = previous_;
}

InputSubsystem* InputSubsystem::current() {
    return g_current;
}

void InputSubsystem::setScreenSize(int width, int height) {
    state_.apply(InputEvent::screenSize(width, height));
    state_.clearScreenSizeChange();
}

void InputSubsystem::push(InputEvent event) {
    queue_.push_back(std::move(event));
}

void InputSubsystem::addSource(InputSource& source) {
    sources_.push_back(&source);
}

void InputSubsystem::removeSource(InputSource& source) {
    std::erase(sources_, &source);
}

void InputSubsystem::setRecorder(std::function<void(const InputEvent&)> recorder) {
    recorder_ = std::move(recorder);
}

void InputSubsystem::beginFrame(float) {
    double now = unscaledNow();
    state_.beginFrame();
    for (InputSource* source : sources_) source->poll(now, *this);
    // An event refused by the state (it would undo an edge of this frame) waits for the next
    // frame, and so does everything queued after it, to keep the order of events.
    while (!queue_.empty() && state_.apply(queue_.front())) {
        if (recorder_) {
            // Stamped with the frame that saw it, so a replay applies it in the same frame.
            InputEvent applied = queue_.front();
            applied.time = now;
            recorder_(applied);
        }
        queue_.pop_front();
    }
}

}  // namespace dl
