#pragma once

namespace dl {

class InputSubsystem;

// Something that produces raw events as time passes (a script, a journal being replayed).
// Polled at the start of every frame, before that frame's events are applied.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Pushes every event due at or before `now` (unscaled seconds) into the subsystem.
    virtual void poll(double now, InputSubsystem& input) = 0;
};

}  // namespace dl
