/*
 * Creates scene objects, wakes them once a build is complete, hands out the lists that passes
 * walk, and tears objects down in two stages. A destroy request only marks and queues;
 * flushDestroyed later runs the hooks, and collectDestroyed then purges the raw-pointer lists
 * before objects_ frees the dead. Hooks may create or queue more while they run, so queues are
 * swapped into a local before being walked.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dl {
namespace {

// Visits a parent before its children, so a callback can build on what it just set on the parent,
// as endBuild does with activeInHierarchy_.
template <class F>
void forSubtree(SceneObject& root, F&& f) {
    f(root);
    const auto& kids = root.transform().children();
    for (std::size_t i = 0; i < kids.size(); ++i) forSubtree(kids[i]->object(), f);
}

}  // namespace

World::World() = default;

World::~World() {
    destroyAll();
}

SceneObject& World::createObject(std::string name) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    ++creations_;
    SceneObject& o = *objects_.back();
    if (building()) {
        o.awaitingBuild_ = true;
        buildList_.push_back(&o);
    } else {
        o.transform().refreshActive();
    }
    return o;
}

void World::beginBuild() {
    ++buildDepth_;
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<SceneObject*> built;
    built.swap(buildList_);
    std::vector<ObjectRef> roots;
    // Only the tops of what was built are kept, as forSubtree reaches the rest. If A and its child
    // B are new, and C is new under an older object, the roots are A and C. The flags are cleared
    // in a second loop, because clearing A's here would make B look like a root too.
    for (SceneObject* o : built) {
        Transform* p = o->transform().parent();
        if (!p || !p->object().awaitingBuild_) roots.emplace_back(o);
    }
    for (SceneObject* o : built) o->awaitingBuild_ = false;
    // Wake each built subtree: create and enable every component of the active objects,
    // object by object, in the order they were made.
    for (const ObjectRef& ref : roots) {
        SceneObject* root = ref.get();
        if (!root || root->destroying_) continue;
        forSubtree(*root, [](SceneObject& o) {
            Transform* p = o.transform().parent();
            o.activeInHierarchy_ = o.activeSelf_ && (!p || p->object().activeInHierarchy_);
            for (std::size_t i = 0; i < o.components_.size(); ++i)
                o.components_[i]->refreshActive();
        });
    }
}

// Marks the whole subtree at once but queues only its top, since destroyNow walks down from there.
// A repeated request, or one for a child of a marked object, returns at once.
void World::requestDestroy(SceneObject& object) {
    if (object.destroying_) return;
    ++destroyRequests_;
    forSubtree(object, [this](SceneObject& o) {
        doomed_.push_back(&o);
        o.destroying_ = true;
        for (auto& c : o.components_) c->destroying_ = true;
    });
    destroyObjects_.push_back(&object);
}

void World::requestDestroy(Component& component) {
    if (component.destroying_) return;
    ++destroyRequests_;
    component.destroying_ = true;
    destroyComponents_.push_back(&component);
}

void World::flushDestroyed() {
    // Queued entries stay valid until collectDestroyed: nothing is deleted before then.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Hooks can request more destruction, so the queues are emptied first and new requests
        // wait for the next round.
        std::vector<SceneObject*> objects;
        objects.swap(destroyObjects_);
        std::vector<Component*> components;
        components.swap(destroyComponents_);
        for (SceneObject* o : objects) destroyNow(*o);
        for (Component* c : components) destroyNow(*c);
    }
    collectDestroyed();
}

void World::destroyNow(SceneObject& object) {
    ++destructions_;
    // The whole subtree is deactivated in a walk of its own before the first onDestroy of the
    // second walk.
    forSubtree(object, [](SceneObject& o) {
        for (auto& c : o.components_)
            if (c->active_) c->leaveActive(true);
    });
    forSubtree(object, [](SceneObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.created_) {
                c.created_ = false;  // onDestroy runs once
                c.onDestroy();
            }
        }
    });
    removedSomething_ = true;
}

void World::destroyNow(Component& component) {
    if (component.object_->destroying_) return;  // goes with its object
    ++destructions_;
    if (component.active_) component.leaveActive(false);
    if (component.created_) {
        component.created_ = false;
        component.onDestroy();
    }
    trimmed_.push_back(component.object_);
    removedSomething_ = true;
}

void World::collectDestroyed() {
    if (!removedSomething_) return;
    removedSomething_ = false;
    // These lists hold raw pointers and the test reads the behaviour itself, so they are purged
    // before components and objects are freed below.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->isDestroying(); });
    for (auto& list : passes_) std::erase_if(list, [](Behaviour* b) { return b->isDestroying(); });
    std::erase_if(startQueue_, [](Behaviour* b) { return b->isDestroying(); });
    // Only the doomed can hang below a living parent, and only the objects that lost a
    // component on their own have one to drop: the rest of the world is not visited (bar the
    // one pass that drops the dead objects).
    for (SceneObject* o : doomed_) {
        Transform* p = o->transform().parent();
        // A living parent would otherwise keep a child that is about to be freed; a doomed parent
        // goes with it.
        if (p && !p->object().destroying_) o->transform().detachFromParent();
    }
    doomed_.clear();
    for (SceneObject* o : trimmed_)
        std::erase_if(o->components_,
                      [](const std::unique_ptr<Component>& c) { return c->destroying_; });
    trimmed_.clear();
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroying_; });
}

void World::destroySceneObjects() {
    // Only roots are tested, so a child with survivesLoads_ set still goes when its root lacks it.
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->survivesLoads_) requestDestroy(*o);
    flushDestroyed();
}

void World::destroyAll() {
    for (auto& o : objects_)
        if (!o->transform().parent()) requestDestroy(*o);
    flushDestroyed();
    // Objects that hooks created during the flush were never requested; they are freed here
    // without passing through destroyNow.
    objects_.clear();
    behaviours_.clear();
    for (auto& list : passes_) list.clear();
    startQueue_.clear();
}

void World::queueStart(Behaviour& behaviour) {
    startQueue_.push_back(&behaviour);
}

void World::runPendingStarts() {
    while (!startQueue_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(startQueue_);
        for (Behaviour* b : batch) {
            // Cleared before the checks, so a behaviour skipped for being inactive no longer
            // counts as queued and stays unstarted.
            b->startQueued_ = false;
            if (b->started_ || b->isDestroying() || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->onStart();
        }
    }
}

// Both snapshot methods fill the same snapshot_, so the returned list holds only until the next
// call of either.
const std::vector<Behaviour*>& World::behaviourSnapshot() {
    snapshot_ = behaviours_;
    return snapshot_;
}

const std::vector<Behaviour*>& World::passSnapshot(int pass) {
    std::vector<Behaviour*>& list = passes_[std::size_t(pass)];
    if (passesShrink_[std::size_t(pass)]) {
        passesShrink_[std::size_t(pass)] = false;
        const auto which = Behaviour::Pass(pass);
        std::erase_if(list, [which](Behaviour* b) {
            if (!b->skips(which)) return false;
            b->listedIn_ &= std::uint8_t(~Behaviour::bit(which));
            return true;
        });
    }
    snapshot_ = list;
    return snapshot_;
}

// A new behaviour joins every pass list, even for passes it skips, and leaves when a shrink finds
// it skipping. Rising registration_ numbers keep the lists sorted. With three passes listedIn_
// starts as (1 << 3) - 1 = 7, one bit per list.
void World::registerBehaviour(Behaviour& behaviour) {
    behaviours_.push_back(&behaviour);
    behaviour.registration_ = ++registrations_;
    for (auto& list : passes_) list.push_back(&behaviour);
    behaviour.listedIn_ = std::uint8_t((1u << Behaviour::kPasses) - 1);
}

// One that dropped out goes when the pass is next taken; one asking back in goes back to its
// place in registration order, so the passes call everyone in the same order as ever.
void World::notePassChange(Behaviour& behaviour, int pass) {
    const auto which = Behaviour::Pass(pass);
    if (behaviour.skips(which)) {
        passesShrink_[std::size_t(pass)] = true;
        return;
    }
    // It dropped out and came back before the list was next taken, so it never left; inserting
    // would list it twice.
    if (behaviour.listedIn_ & Behaviour::bit(which)) return;
    std::vector<Behaviour*>& list = passes_[std::size_t(pass)];
    // With registrations 2, 5 and 9 listed, a returning 7 goes in before the 9.
    auto at = std::upper_bound(list.begin(), list.end(), &behaviour,
                               [](const Behaviour* a, const Behaviour* b) {
                                   return a->registration_ < b->registration_;
                               });
    list.insert(at, &behaviour);
    behaviour.listedIn_ |= Behaviour::bit(which);
}

}  // namespace dl
