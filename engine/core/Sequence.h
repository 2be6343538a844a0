#pragma once

#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace dl {

// A timed sequence: a coroutine a behaviour starts with startSequence and that waits with
//   co_await waitSeconds(3.f);   // scaled game time; stands still while the time scale is 0
//   co_await nextFrame();        // resumes in the next frame
// It runs until its first wait at once, then resumes after the frame step. It ends when its
// body returns, when its object is deactivated or destroyed, or when the scene is left.
class Sequence {
  public:
    struct promise_type {
        double wakeAtTime = 0.0;
        long long wakeAtFrame = 0;
        Sequence get_return_object() {
            return Sequence(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine over to the engine's runner.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) {
    return {seconds};
}
inline WaitFrame nextFrame() {
    return {};
}

}  // namespace dl
