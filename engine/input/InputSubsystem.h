#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"

namespace dl {

class InputSource;

// Turns queued raw events into the per-frame state that Input reads. Back ends push events
// at any time; they take effect together at the start of the next frame, so "went down this
// frame" is true for exactly one frame for everyone who asks during that frame.
// The most recently constructed subsystem is the one Input reads (as with Engine).
class InputSubsystem final : public Subsystem {
  public:
    InputSubsystem();
    ~InputSubsystem() override;
    InputSubsystem(const InputSubsystem&) = delete;
    InputSubsystem& operator=(const InputSubsystem&) = delete;

    static InputSubsystem* current();

    // Sets the screen size at once, without a change notice: for start-up, before the first
    // scene lays out its overlay. Later changes arrive as ScreenSize events.
    void setScreenSize(int width, int height);
    // Queues an event for the next frame. Events are applied in the order pushed.
    void push(InputEvent event);
    // Sources are polled with the frame's unscaled time before the queue is applied.
    void addSource(InputSource& source);
    void removeSource(InputSource& source);
    // Called for every event as it is applied (with its time), to record a journal.
    void setRecorder(std::function<void(const InputEvent&)> recorder);

    const InputState& state() const { return state_; }
    std::size_t queuedCount() const { return queue_.size(); }

    // Something covers the whole game (a full-screen ad): the game's reads through Input see no
    // keys, pointers or touches, as a phone hands them to the covering screen instead. The UI
    // still routes pointers from state(), so the cover's own buttons work.
    void setGameCovered(bool covered) { gameCovered_ = covered; }
    bool gameCovered() const { return gameCovered_; }

    void beginFrame(float unscaledDt) override;

  private:
    InputState state_;
    std::deque<InputEvent> queue_;
    std::vector<InputSource*> sources_;
    std::function<void(const InputEvent&)> recorder_;
    InputSubsystem* previous_ = nullptr;
    bool gameCovered_ = false;
};

}  // namespace dl
