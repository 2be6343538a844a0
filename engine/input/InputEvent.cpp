/*
 * Builds raw input events: a shared helper stamps the type and time on a default event, and each
 * factory then fills in the fields its kind carries, leaving the rest at their defaults.
 */
#include "engine/input/InputEvent.h"

namespace dl {
namespace {

InputEvent at(InputEventType type, double time) {
    InputEvent e;
    e.type = type;
    e.time = time;
    return e;
}

}  // namespace

InputEvent InputEvent::keyDown(Key k, double time) {
    InputEvent e = at(InputEventType::KeyDown, time);
    e.key = k;
    return e;
}

InputEvent InputEvent::keyUp(Key k, double time) {
    InputEvent e = at(InputEventType::KeyUp, time);
    e.key = k;
    return e;
}

// The type is stored unchecked, so callers must pass one of the Pointer values: InputState::apply
// picks the fields to read by type alone, and a KeyDown built here would carry Key::Unknown.
InputEvent InputEvent::pointer(InputEventType type, Vec2 position, double time) {
    InputEvent e = at(type, time);
    e.position = position;
    return e;
}

InputEvent InputEvent::touch(InputEventType type, int id, Vec2 position, double time) {
    InputEvent e = at(type, time);
    e.touchId = id;
    e.position = position;
    return e;
}

InputEvent InputEvent::accelerationOf(Vec3 g, double time) {
    InputEvent e = at(InputEventType::Acceleration, time);
    e.acceleration = g;
    return e;
}

InputEvent InputEvent::screenSize(int width, int height, double time) {
    InputEvent e = at(InputEventType::ScreenSize, time);
    e.width = width;
    e.height = height;
    return e;
}

InputEvent InputEvent::click(std::string objectName, double time) {
    InputEvent e = at(InputEventType::Click, time);
    e.name = std::move(objectName);
    return e;
}

}  // namespace dl
