/*
 * Implements the scene node: its component list, its place in the tree, its active state, and
 * lookup and destruction through the current engine. The tree itself is held by the transforms, so
 * parent and child queries go through them. A change of active state passes from an object to its
 * components and then down to its children. Destruction is handed to the world or the timer queue,
 * and nothing is deleted here.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace dl {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto t = std::unique_ptr<Transform>(new Transform());
    // transform_ is a plain pointer to a component that components_ owns. The owner is set by
    // hand, without attach(), so making an object neither registers nor wakes anything.
    transform_ = t.get();
    t->object_ = this;
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

std::size_t SceneObject::childCount() const {
    return transform_->children().size();
}

SceneObject& SceneObject::childObject(std::size_t index) const {
    return transform_->children()[index]->object();
}

SceneObject* SceneObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->object() : nullptr;
}

bool SceneObject::survivesSceneLoads() const {
    // The flag is read from the root's object, so one set on a child has no effect while it has a
    // parent.
    return const_cast<Transform&>(transform()).root()->object().survivesLoads_;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    // The reference is taken before the move, which leaves component null. The owner and the list
    // entry are set before the calls below, so code they reach finds the component on its object.
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().world().registerBehaviour(*b);
    c.refreshActive();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    propagateActive();
}

void SceneObject::propagateActive() {
    Transform* parent = transform_->parent();
    // Under an inactive parent, setActive(true) changes activeSelf_ but this stays false, so
    // nothing is woken until the parent becomes active.
    bool nowActive = activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    if (nowActive == activeInHierarchy_ && !awaitingBuild_) return;
    // Stored before the children are visited, because each child reads its parent's flag to work
    // out its own.
    activeInHierarchy_ = nowActive;
    // During a build just the flag is recorded; components and children are not told yet.
    if (awaitingBuild_) return;
    // Index loops: a create or enable call may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshActive();
    const auto& kids = transform_->children();
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i]->object().propagateActive();
}

SceneObject& SceneObject::create(std::string name) {
    return Engine::current().world().createObject(std::move(name));
}

SceneObject* SceneObject::find(std::string_view name) {
    for (const auto& o : Engine::current().world().objects())
        if (o->activeInHierarchy_ && !o->awaitingBuild_ && o->name_ == name) return o.get();
    return nullptr;
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    for (const auto& o : Engine::current().world().objects())
        if (o->activeInHierarchy_ && !o->awaitingBuild_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (const auto& o : Engine::current().world().objects())
        if (o->activeInHierarchy_ && !o->awaitingBuild_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

void SceneObject::destroy(SceneObject* object, float delaySeconds) {
    if (!object) return;
    Engine& e = Engine::current();
    if (delaySeconds > 0.f)
        e.timers().scheduleDestroy(*object, e.clock().gameTime + delaySeconds);
    else
        e.world().requestDestroy(*object);
}

void SceneObject::destroy(Component* component, float delaySeconds) {
    if (!component) return;
    // transform_ is used without a null check throughout the object, so its transform must last as
    // long as the object does.
    if (dynamic_cast<Transform*>(component)) {
        Log::line("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    Engine& e = Engine::current();
    if (delaySeconds > 0.f)
        e.timers().scheduleDestroy(*component, e.clock().gameTime + delaySeconds);
    else
        e.world().requestDestroy(*component);
}

}  // namespace dl
