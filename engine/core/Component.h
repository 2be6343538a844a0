#pragma once

#include "engine/core/Handle.h"

namespace dl {

class SceneObject;
class Transform;

// A part of a scene object. Engine components (colliders, renderers, animators) and the
// game's behaviours share this lifecycle: created once while the object is active, enabled
// whenever both the component and its object are enabled/active, disabled and destroyed at
// the end of the frame in which destruction was asked.
class Component : public Handled {
  public:
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, created, its object active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const { return active_; }
    bool isCreated() const { return created_; }
    // Destruction was asked; the component still exists until the end of the frame.
    bool isDestroying() const { return destroying_; }

    template <class T>
    T* getComponent() const;

  protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Whether setEnabled means anything for this kind (a transform is always on).
    virtual bool canBeDisabled() const { return true; }

  private:
    friend class SceneObject;
    friend class World;

    // Brings the enable state in line with the flags, calling create/enable/disable.
    void refreshActive();

  protected:
    virtual void enterActive();
    virtual void leaveActive(bool objectDeactivated);

  private:
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool destroying_ = false;
};

}  // namespace dl

#include "engine/core/SceneObject.h"

namespace dl {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
}  // namespace dl
