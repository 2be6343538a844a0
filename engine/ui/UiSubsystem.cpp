/*
 * Drives the overlay once per frame from the input state: layout notices first, then scripted
 * clicks, then real pointers. Hit-testing and drawing share drawOrder(), read backwards for
 * presses, so what is drawn on top is also what gets pressed. Between frames a held control is
 * remembered per pointer in pressedBy_, and a scripted one in scriptedReleases_. Handlers can
 * change the scene at nearly every step, so lists are copied or swapped out before they run, and
 * held controls are kept as Ref handles that are checked before use.
 */
#include "engine/ui/UiSubsystem.h"

#include <algorithm>

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSubsystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/internal/UiRegistry.h"

namespace dl {
namespace {

UiSubsystem* g_current = nullptr;
// Shares the keys of pressedBy_ with touch ids, so no touch may use this value.
constexpr int kMouse = -1;

// The search starts at the parent, or the canvas would find itself. Nested canvases are reached
// through their root's tree; taking them as roots too would list their elements twice.
bool isNestedCanvas(const Canvas& canvas) {
    const SceneObject* parent = canvas.object().parentObject();
    return parent && parent->getComponentInParent<Canvas>();
}

// Parents come before their children and siblings follow child order, so later ones lie on top. An
// inactive object cuts off its whole subtree, while a disabled layout leaves out only itself.
void collect(const SceneObject& object, std::vector<RectLayout*>& out) {
    if (!object.activeInHierarchy()) return;
    if (RectLayout* layout = object.getComponent<RectLayout>();
        layout && layout->isActiveAndEnabled())
        out.push_back(layout);
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.childObject(i), out);
}

// Catches presses: a control, or a graphic that is a raycast target.
bool catchesPresses(const SceneObject& object) {
    for (Selectable* s : object.getComponents<Selectable>())
        if (s->isActiveAndEnabled()) return true;
    for (Graphic* g : object.getComponents<Graphic>())
        if (g->isActiveAndEnabled() && g->raycastTarget()) return true;
    return false;
}

// The object hit may be a label or image inside a button, so the search climbs to the control that
// owns it. It stops at a control that is enabled but not interactable, so the press does not slip
// through to an outer one.
Selectable* enabledSelectableInParents(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parentObject())
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

UiSubsystem::UiSubsystem(InputSubsystem* input) : input_(input), previous_(g_current) {
    g_current = this;
}

UiSubsystem::~UiSubsystem() {
    if (Engine::exists()) Engine::current().removeSubsystem(*this);
    // Restores the previous instance only if no newer one has become current since.
    if (g_current == this) g_current = previous_;
}

UiSubsystem* UiSubsystem::current() {
    return g_current;
}

// The registry is in enabling order, so among controls with the same name the one enabled first
// wins.
Selectable* UiSubsystem::findActiveControl(const std::string& name) {
    for (Selectable* s : UiRegistry::selectables())
        if (s->acceptsInput() && s->object().name() == name) return s;
    return nullptr;
}

bool UiSubsystem::clickButtonNamed(const std::string& name) {
    Selectable* control = findActiveControl(name);
    if (!control || !control->press()) return false;
    control->release(true);
    return true;
}

std::vector<RectLayout*> UiSubsystem::drawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : UiRegistry::canvases())
        if (c->isActiveAndEnabled() && !isNestedCanvas(*c)) roots.push_back(c);
    // Stable, so canvases with equal sort order stay in the order they were enabled, the latest on
    // top.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder() < b->sortOrder();
    });
    std::vector<RectLayout*> out;
    for (Canvas* c : roots) collect(c->object(), out);
    return out;
}

Selectable* UiSubsystem::controlAt(Vec2 screenPoint) {
    std::vector<RectLayout*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& object = (*it)->object();
        if (!catchesPresses(object) || !(*it)->screenRect().contains(screenPoint)) continue;
        // The topmost catcher decides: a control disabled for interaction, or a panel
        // drawn over the buttons, takes the press without doing anything.
        Selectable* control = enabledSelectableInParents(object);
        return control && control->acceptsInput() ? control : nullptr;
    }
    return nullptr;
}

const InputState* UiSubsystem::inputState() const {
    // Looked up on every call when no input was given, so a later change of the current input
    // subsystem is followed.
    InputSubsystem* input = input_ ? input_ : InputSubsystem::current();
    return input ? &input->state() : nullptr;
}

void UiSubsystem::beginFrame(float) {
    const InputState* state = inputState();
    if (!state) return;
    // Runs before any hit test, so handlers that rearrange the screen for its new size have
    // finished when presses look for controls.
    if (state->screenSizeChanged()) announceLayoutChanges();
    runScriptedClicks(*state);
    routePointers(*state);
}

void UiSubsystem::announceLayoutChanges() {
    // A copy, because a handler that shows or hides elements changes the registry during the loop.
    // Only size is compared: an element that merely moved gets no notice.
    std::vector<RectLayout*> layouts = UiRegistry::layouts();
    for (RectLayout* layout : layouts) {
        if (!layout->isActiveAndEnabled()) continue;  // hidden by an earlier notice's handler
        Vec2 size = layout->screenRect().size();
        if (size == layout->notifiedSize()) continue;
        layout->setNotifiedSize(size);
        Dispatch::layoutSizeChanged(layout->object());
    }
}

void UiSubsystem::runScriptedClicks(const InputState& state) {
    std::vector<Ref<Selectable>> releases;
    // Takes last frame's presses out before this frame's are added, so a scripted control stays
    // pressed for one whole frame. Releasing first also lets a new click find a control that the
    // previous click has just revealed.
    releases.swap(scriptedReleases_);
    for (const Ref<Selectable>& r : releases)
        if (Selectable* s = r.get()) s->release(true);
    for (const ClickRequest& click : state.clicks()) {
        Selectable* control = findActiveControl(click.objectName);
        if (control && control->press()) {
            scriptedReleases_.push_back(control);
            continue;
        }
        std::string where = click.sourceLine > 0
                                ? "input script line " + std::to_string(click.sourceLine) + ": "
                                : std::string("input: ");
        Log::line(where + "no active button named '" + click.objectName + "'; click skipped");
    }
}

void UiSubsystem::routePointers(const InputState& state) {
    // Releases go before presses. If a pointer goes up and down again within one frame, pressing
    // first would make pressAt drop the held control without its click.
    if (state.mouseUp()) releasePointer(kMouse, state.mousePosition());
    for (const Touch& t : state.touches())
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            releasePointer(t.id, t.phase == TouchPhase::Ended ? t.position : Vec2{-1e9f, -1e9f});
    if (state.mouseDown()) pressAt(kMouse, state.mousePosition());
    for (const Touch& t : state.touches())
        if (t.phase == TouchPhase::Began) pressAt(t.id, t.position);
}

void UiSubsystem::pressAt(int pointerId, Vec2 position) {
    releasePointer(pointerId, Vec2{-1e9f, -1e9f});  // a release we never saw: no click
    Selectable* control = controlAt(position);
    // Only a press that took is remembered; a later release for any other pointer finds no entry
    // and does nothing.
    if (control && control->press()) pressedBy_[pointerId] = control;
}

void UiSubsystem::releasePointer(int pointerId, Vec2 position) {
    auto it = pressedBy_.find(pointerId);
    if (it == pressedBy_.end()) return;
    Ref<Selectable> pressed = it->second;
    // Erased before the control's handlers run, so the map no longer holds this press whatever
    // they do. Whether it counts as a click depends on where the control is now, not where it was
    // when pressed.
    pressedBy_.erase(it);
    if (Selectable* control = pressed.get())
        control->release(control->screenRect().contains(position));
}

void UiSubsystem::shutdown() {
    // Held controls are forgotten, not released, so no release or click handler runs here.
    pressedBy_.clear();
    scriptedReleases_.clear();
}

}  // namespace dl
