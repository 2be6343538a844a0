#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace dl {

class Canvas;
class Graphic;
class InputSubsystem;
class InputState;
class RectLayout;
class Selectable;

// Routes pointers to the overlay's controls and tells elements when the screen size changed
// their layout. Each pointer (the mouse, every finger) presses the topmost control under it
// when it goes down and releases that control when it goes up; a release over the control
// clicks it. A press also stays visible to the game through Input: the game's swipe logic
// reads the raw pointer, as on a phone, even when the press started on a button.
// Add it after the input subsystem, so that it sees this frame's pointer edges.
class UiSubsystem final : public Subsystem {
  public:
    // Reads the given input subsystem, or the current one when null.
    explicit UiSubsystem(InputSubsystem* input = nullptr);
    ~UiSubsystem() override;
    UiSubsystem(const UiSubsystem&) = delete;
    UiSubsystem& operator=(const UiSubsystem&) = delete;

    static UiSubsystem* current();

    // Presses and releases (a click) the first active, interactable control whose object has
    // this name; false, and nothing happens, when there is none. For tests and tools.
    static bool clickButtonNamed(const std::string& name);
    static Selectable* findActiveControl(const std::string& name);

    // The topmost element under a screen point that catches presses, and the control it
    // belongs to (itself or an ancestor), if any.
    static Selectable* controlAt(Vec2 screenPoint);
    // Every visible element of the active canvases, back to front, for drawing.
    static std::vector<RectLayout*> drawOrder();

    void beginFrame(float unscaledDt) override;
    void shutdown() override;

  private:
    const InputState* inputState() const;
    void announceLayoutChanges();
    void runScriptedClicks(const InputState& state);
    void routePointers(const InputState& state);
    void pressAt(int pointerId, Vec2 position);
    void releasePointer(int pointerId, Vec2 position);

    InputSubsystem* input_ = nullptr;
    UiSubsystem* previous_ = nullptr;
    std::map<int, Ref<Selectable>> pressedBy_;       // pointer id (-1 the mouse) → control
    std::vector<Ref<Selectable>> scriptedReleases_;  // scripted clicks release a frame later
};

}  // namespace dl
