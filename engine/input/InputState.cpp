/*
 * Folds raw events into one frame's view of keys, mouse, fingers and the pointer that mouse and
 * primary finger share. Each frame must open with beginFrame, which clears the edges, before
 * events go through apply. Held flags, positions and the primary finger carry over between frames.
 * A handler that returns false has changed nothing, so the same event can be applied again next
 * frame; true means consumed, even if it had no effect.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace dl {
namespace {

bool lifted(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

}  // namespace

void InputState::beginFrame() {
    wentDown_.reset();
    wentUp_.reset();
    mouseWentDown_ = mouseWentUp_ = false;
    pointerWentDown_ = pointerWentUp_ = false;
    sizeChanged_ = false;
    clicks_.clear();
    // Lifted fingers must go before the loop below, which would otherwise turn them Stationary and
    // keep them as if still down.
    std::erase_if(touches_, lifted);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2{0.f, 0.f};
    }
}

bool InputState::apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown:
            return applyKey(e.key, true);
        case InputEventType::KeyUp:
            return applyKey(e.key, false);
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            return applyMouse(e.type, e.position);
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            return applyTouch(e);
        case InputEventType::Acceleration:
            acceleration_ = e.acceleration;
            return true;
        case InputEventType::ScreenSize:
            if (e.width <= 0 || e.height <= 0) return true;  // a minimised window keeps its layout
            // Accumulates over the frame: going from 720 to 800 and back to 720 still counts as a
            // change.
            sizeChanged_ = sizeChanged_ || e.width != width_ || e.height != height_;
            width_ = e.width;
            height_ = e.height;
            return true;
        case InputEventType::Click:
            clicks_.push_back({e.name, e.sourceLine});
            return true;
    }
    return true;
}

bool InputState::applyKey(Key k, bool down) {
    // Count would index one past the bitsets. Returning true drops the event; false would leave it
    // blocking the queue.
    if (k == Key::Unknown || k == Key::Count) return true;
    std::size_t i = index(k);
    // If Space goes down and up in one frame, the release is refused here and succeeds after the
    // next beginFrame clears wentDown_.
    if (down ? wentUp_[i] : wentDown_[i]) return false;
    if (held_[i] == down) return true;  // key repeat, or a release we never saw pressed
    held_[i] = down;
    (down ? wentDown_ : wentUp_)[i] = true;
    return true;
}

bool InputState::applyMouse(InputEventType type, Vec2 position) {
    bool primaryFingerDown = primaryTouch_ >= 0;
    bool down = type == InputEventType::PointerDown;
    // The shared pointer's edges count too: if a finger lift ended the pointer this frame, a mouse
    // press must wait. Moves make no edge, so they are never refused.
    if (type != InputEventType::PointerMove &&
        (down ? (mouseWentUp_ || pointerWentUp_) : (mouseWentDown_ || pointerWentDown_)))
        return false;
    mousePosition_ = position;
    if (!primaryFingerDown) pointerPosition_ = position;
    if (type == InputEventType::PointerMove || mouseHeld_ == down) return true;
    bool wasHeld = pointerHeld();
    mouseHeld_ = down;
    (down ? mouseWentDown_ : mouseWentUp_) = true;
    // Pressing the mouse while the primary finger is down sets the mouse edge only, as the shared
    // pointer was already held.
    if (wasHeld != pointerHeld()) (down ? pointerWentDown_ : pointerWentUp_) = true;
    return true;
}

// The result points into touches_, so adding or erasing a touch invalidates it.
Touch* InputState::findTouch(int id) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

bool InputState::applyTouch(const InputEvent& e) {
    Touch* t = findTouch(e.touchId);
    if (e.type == InputEventType::TouchDown) return touchDown(t, e);
    if (!t || lifted(*t)) return true;  // a finger we never saw touch
    if (e.type == InputEventType::TouchMove) return touchMove(*t, e);
    return touchLift(*t, e);
}

bool InputState::touchDown(const Touch* existing, const InputEvent& e) {
    if (existing) return !lifted(*existing);  // the same finger lifted this frame: next frame
    bool fingersDown =
        std::any_of(touches_.begin(), touches_.end(), [](const Touch& o) { return !lifted(o); });
    // If fingers 1 and 2 are down and 1 lifts, neither 2 nor a newly landed 3 becomes primary; all
    // fingers must lift first.
    bool becomesPrimary = !fingersDown && primaryTouch_ < 0;
    if (becomesPrimary && !pointerHeld() && pointerWentUp_) return false;
    touches_.push_back({e.touchId, e.position, Vec2{0.f, 0.f}, TouchPhase::Began});
    if (!becomesPrimary) return true;
    bool wasHeld = pointerHeld();
    primaryTouch_ = e.touchId;
    pointerPosition_ = e.position;
    if (!wasHeld) pointerWentDown_ = true;
    return true;
}

bool InputState::touchMove(Touch& t, const InputEvent& e) {
    // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    // A finger that lands and moves in one frame stays Began, so its landing is not hidden.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    if (e.touchId == primaryTouch_) pointerPosition_ = e.position;
    return true;
}

bool InputState::touchLift(Touch& t, const InputEvent& e) {
    if (t.phase == TouchPhase::Began) return false;  // touched this frame: lift next frame
    if (e.touchId == primaryTouch_ && pointerWentDown_) return false;
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    t.phase = e.type == InputEventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    if (e.touchId != primaryTouch_) return true;
    pointerPosition_ = e.position;
    // Cleared before the check below, so that pointerHeld() then depends on the mouse alone and a
    // held button suppresses the up edge.
    primaryTouch_ = -1;
    if (!pointerHeld()) pointerWentUp_ = true;
    return true;
}

}  // namespace dl
