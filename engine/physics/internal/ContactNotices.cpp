/*
 * Turns a step's list of touching pairs into enter and leave calls on scene objects. The pairs are
 * expanded into records of who hears about whom, the keys are compared with those of the update
 * before, and only the differences are sent, leaves before enters. The new records are stored
 * before the first notice goes out, and the references are checked again for each one, since a
 * handler may change what later notices name.
 */
#include "engine/physics/internal/ContactNotices.h"

#include <algorithm>

#include "engine/core/Dispatch.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

namespace {

bool alive(const Ref<Collider>& ref) {
    Collider* c = ref.get();
    return c && c->isActiveAndEnabled() && !c->isDestroying();
}

bool alive(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    return o && !o->isDestroying();
}

// Index in the upper 32 bits, generation below: index 3 with generation 2 gives 0x300000002. Two
// handles that share an index but not a generation therefore have different keys.
std::uint64_t keyOf(const Handled& h) {
    return (std::uint64_t{h.handleIndex()} << 32) | h.handleGeneration();
}

// The object that hears a collider's contacts besides its own: that of the rigid body or
// controller it moves with (a runner hears what its trigger child meets).
SceneObject* ownerObject(const Collider& c) {
    if (Rigidbody* r = c.attachedRigidbody()) return &r->object();
    if (CharacterController* k = c.attachedController()) return &k->object();
    return nullptr;
}

// A collider with neither body nor controller counts as standing still, even while its transform
// is being moved.
Vec3 velocityOf(const Collider& c) {
    if (Rigidbody* r = c.attachedRigidbody()) return r->velocity();
    if (CharacterController* k = c.attachedController()) return k->velocity();
    return Vec3{0.f};
}

// Adds the key to a sorted list; false when it was there already.
bool insertKey(std::vector<ContactNotices::Key>& keys, const ContactNotices::Key& key) {
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) return false;
    keys.insert(it, key);
    return true;
}

std::vector<ContactNotices::Key> sortedKeys(const ContactNotices::Listens& listens) {
    std::vector<ContactNotices::Key> keys;
    keys.reserve(listens.size());
    for (const auto& [key, l] : listens) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool holds(const std::vector<ContactNotices::Key>& keys, const ContactNotices::Key& key) {
    return std::binary_search(keys.begin(), keys.end(), key);
}

}  // namespace

ContactNotices::Listens ContactNotices::listens(const std::vector<ContactPair>& pairs) {
    Listens out;
    std::vector<Key> seen;
    for (const ContactPair& p : pairs) {
        if (!alive(p.a) || !alive(p.b)) continue;
        for (int side = 0; side < 2; ++side) {
            Collider& self = side == 0 ? *p.a : *p.b;
            Collider& other = side == 0 ? *p.b : *p.a;
            SceneObject* owner = ownerObject(self);
            if (owner == &self.object()) owner = nullptr;
            for (SceneObject* receiver : {&self.object(), owner}) {
                if (!receiver) continue;
                Key key{keyOf(*receiver), other.serial(), p.trigger};
                // The first pair with a key supplies self, point and normal; later ones are
                // dropped. The trigger flag is part of the key, so an overlap and a solid touch
                // with the same collider are heard separately.
                if (!insertKey(seen, key)) continue;
                btVector3 normal = side == 0 ? p.normal : -p.normal;
                out.push_back({key, Listen{receiver, &self, &other, p.trigger, p.point, normal}});
            }
        }
    }
    return out;
}

void ContactNotices::update(const std::vector<ContactPair>& pairs) {
    Listens now = listens(pairs);
    const std::vector<Key> nowKeys = sortedKeys(now), previousKeys = sortedKeys(previous_);
    std::vector<Listen> entered, left;
    // Only triggers have a leave. A solid contact that ends just drops out of the records, so
    // touching again later is a new enter.
    for (const auto& [key, l] : previous_)
        if (l.trigger && !holds(nowKeys, key)) left.push_back(l);
    for (const auto& [key, l] : now)
        if (!holds(previousKeys, key)) entered.push_back(l);
    previous_ = std::move(now);
    // Handlers may switch anything off or destroy it: each notice checks again.
    for (const Listen& l : left) send(l, false);
    for (const Listen& l : entered) send(l, true);
}

void ContactNotices::send(const Listen& l, bool enter) {
    // A notice dropped here is not sent later, because the stored records have already moved on.
    if (!alive(l.receiver) || !alive(l.self) || !alive(l.other)) return;
    SceneObject& to = *l.receiver;
    if (l.trigger) {
        if (enter)
            Dispatch::triggerEnter(to, *l.other);
        else
            Dispatch::triggerLeave(to, *l.other);
        return;
    }
    Collision c;
    c.collider = l.other.get();
    c.rigidbody = c.collider->attachedRigidbody();
    c.point = world_.toWorld(l.point);
    c.normal = toVec3(l.normal);
    // Self's velocity as seen from the other: 10 forward against a bodiless wall gives 10 forward.
    c.relativeVelocity = velocityOf(*l.self) - velocityOf(*l.other);
    Dispatch::collisionEnter(to, c);
}

}  // namespace dl
