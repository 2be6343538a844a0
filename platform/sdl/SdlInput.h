#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/core/Math.h"
#include "platform/sdl/GameFrame.h"
#include "platform/sdl/SdlEventSink.h"

namespace dl {

class InputSubsystem;

// The desktop and phone input back end: turns SDL's events into the engine's raw input
// events. Keys: arrows, space, Escape (and the phone's back key), Return, Backspace, Tab,
// letters and digits. The left mouse button and every finger drive pointers; SDL's copy of
// each touch as a mouse event is dropped, so a tap is counted once. Positions become
// pixels from the bottom left. The accelerometer is read in g with the sign the game
// expects: flat on its back reads (0, 0, -1), tipping the right edge down gives positive x.
class SdlInput final : public SdlEventSink {
  public:
    // Takes the window's pixel size as the screen size at once. window may be null (tests):
    // points are then taken as pixels of the input's current screen.
    SdlInput(InputSubsystem& input, SDL_Window* window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Lets the phone's back key reach the game (set by the constructor as well; SDL reads it
    // whenever the key is pressed).
    static void setHints();
    // Opens the first accelerometer, if the device has one; a missing sensor is not an
    // error (the acceleration stays zero). Starts SDL's sensor subsystem when needed.
    void openAccelerometer();
    // Queues the window's current pixel size as a screen-size change.
    void announceScreenSize();

    // Called with true when the app goes to the background or loses focus and with false
    // when it comes back; each change is reported once (phones send both kinds).
    void setPauseHandler(std::function<void(bool paused)> handler) {
        onPause_ = std::move(handler);
    }

    void handleEvent(const SDL_Event& event) override;
    // The background as the host tells it outside SDL's events (a browser page hidden or
    // shown, which must be handled at once: a hidden page runs no more frames). Counted with
    // SDL's own, so each change still reaches the handler once.
    void reportPause(bool paused);

  private:
    void keyEvent(const SDL_KeyboardEvent& key);
    void mouseButton(const SDL_MouseButtonEvent& button);
    void mouseMotion(const SDL_MouseMotionEvent& motion);
    void fingerEvent(const SDL_TouchFingerEvent& finger);
    void windowEvent(const SDL_WindowEvent& window);
    void sensorEvent(const SDL_SensorEvent& sensor);

    // Window points to pixels, y flipped so that 0 is the bottom row.
    struct Size {
        int width = 0;
        int height = 0;
    };
    Size pointSize() const;
    Size pixelSize() const;
    // Pointer positions and the screen size are the game frame's (see GameFrame).
    GameFrame frame() const;
    Size frameSize() const;
    Vec2 inFrame(Vec2 windowPixels) const;
    float pixelX(int x) const;
    float pixelY(int y) const;
    int fingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
    double now() const;

    InputSubsystem& input_;
    SDL_Window* window_;
    SDL_Sensor* accelerometer_ = nullptr;
    bool startedSensors_ = false;
    std::function<void(bool)> onPause_;
    bool paused_ = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextFinger_ = 0;
};

}  // namespace dl
