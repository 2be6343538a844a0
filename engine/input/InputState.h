#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace dl {

// A click on a named button asked for by a script; the UI carries it out.
struct ClickRequest {
    std::string objectName;
    int sourceLine = 0;
};

// What the devices look like during one frame. The input subsystem opens a frame (edges
// cleared, lifted fingers dropped) and then applies the frame's raw events in order.
//
// The primary pointer is the mouse's primary button or the first finger: the finger that
// touched while no other finger was down; it stays primary until it lifts, and a second
// finger never takes over mid-gesture (so a swipe does not jump between fingers).
class InputState {
  public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    bool key(Key k) const { return held_[index(k)]; }
    bool keyDown(Key k) const { return wentDown_[index(k)]; }
    bool keyUp(Key k) const { return wentUp_[index(k)]; }

    bool pointerHeld() const { return mouseHeld_ || primaryTouch_ >= 0; }
    bool pointerDown() const { return pointerWentDown_; }
    bool pointerUp() const { return pointerWentUp_; }
    Vec2 pointerPosition() const { return pointerPosition_; }

    // The mouse on its own (the UI routes it apart from the fingers).
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseDown() const { return mouseWentDown_; }
    bool mouseUp() const { return mouseWentUp_; }
    Vec2 mousePosition() const { return mousePosition_; }

    const std::vector<Touch>& touches() const { return touches_; }
    Vec3 acceleration() const { return acceleration_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The screen size changed during this frame.
    bool screenSizeChanged() const { return sizeChanged_; }
    const std::vector<ClickRequest>& clicks() const { return clicks_; }

    // Starts a new frame: edges, clicks and finished touches from the last frame are cleared.
    void beginFrame();
    // Applies one event. Refuses (false, nothing changed) an event that would undo an edge
    // of this frame on the same key, button or finger, such as a release right after a press:
    // the caller keeps it for the next frame, so every press is seen for at least one frame.
    bool apply(const InputEvent& event);
    // Forgets that the size changed (a size set at start-up is not a change).
    void clearScreenSizeChange() { sizeChanged_ = false; }

  private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    bool applyKey(Key k, bool down);
    bool applyMouse(InputEventType type, Vec2 position);
    bool applyTouch(const InputEvent& event);
    bool touchDown(const Touch* existing, const InputEvent& event);
    bool touchMove(Touch& touch, const InputEvent& event);
    bool touchLift(Touch& touch, const InputEvent& event);
    Touch* findTouch(int id);

    std::bitset<kKeyCount> held_, wentDown_, wentUp_;
    bool mouseHeld_ = false;
    bool mouseWentDown_ = false;
    bool mouseWentUp_ = false;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    Vec2 pointerPosition_{0.f, 0.f};
    Vec2 mousePosition_{0.f, 0.f};
    std::vector<Touch> touches_;
    int primaryTouch_ = -1;  // id of the primary finger, -1 when none is down
    Vec3 acceleration_{0.f, 0.f, 0.f};
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool sizeChanged_ = false;
    std::vector<ClickRequest> clicks_;
};

}  // namespace dl
