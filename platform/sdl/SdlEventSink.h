#pragma once

#include <SDL2/SDL_events.h>

namespace dl {

// Something that wants the window's events (keys, pointer, touches, window changes): the
// input and audio back ends plug in here. Called on the game loop thread, before the
// frame begins, once per event in arrival order.
class SdlEventSink {
  public:
    virtual ~SdlEventSink() = default;
    virtual void handleEvent(const SDL_Event& event) = 0;
};

}  // namespace dl
