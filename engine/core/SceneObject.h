#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace dl {

class Component;
class Transform;
class World;

// A node of a scene: name, tag, layer, active flag, a transform and its components.
// Objects are owned by the world; game code holds them by pointer within a callback and by
// ObjectRef across frames (a reference reads as absent once the object has been destroyed).
class SceneObject : public Handled {
  public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The contact tests' rule: a case-sensitive substring test on the tag.
    bool tagContains(std::string_view text) const { return tag_.find(text) != std::string::npos; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation calls create (first time) and enable on the components of the subtree that
    // becomes active, before it returns; deactivation calls disable and ends sequences.
    void setActive(bool active);

    bool isDestroying() const { return destroying_; }
    // The object (a scene root) is kept when another scene is loaded.
    void keepAcrossSceneLoads() { survivesLoads_ = true; }
    bool survivesSceneLoads() const;

    Transform& transform() const { return *transform_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    std::size_t childCount() const;
    SceneObject& childObject(std::size_t index) const;
    SceneObject* parentObject() const;

    // Creates an empty active object at the origin, a scene root. Inside a scene or template
    // build its create/enable calls wait until the build is complete.
    static SceneObject& create(std::string name = "Object");
    // Active objects only, as a player would see them; first match in creation order.
    static SceneObject* find(std::string_view name);
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    // Destruction takes effect at the end of the frame (or of the frame in which the delay
    // runs out); until then the object still exists but receives no further calls.
    static void destroy(SceneObject* object, float delaySeconds = 0.f);
    static void destroy(Component* component, float delaySeconds = 0.f);

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit SceneObject(std::string name);

    void attach(std::unique_ptr<Component> component);
    void propagateActive();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool awaitingBuild_ = false;  // made during a build; wakes when the build ends
    bool survivesLoads_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

using ObjectRef = Ref<SceneObject>;

}  // namespace dl

namespace dl {

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (std::size_t i = 0; i < childCount(); ++i)
        if (T* t = childObject(i).template getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parentObject())
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
}

}  // namespace dl

// Most users of scene objects reach for their transform.
#include "engine/core/Transform.h"
