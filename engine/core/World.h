#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Behaviour;
class Component;
class SceneObject;

// Owns every live scene object and runs their lifecycle: builds (scene and template
// recipes wake their objects only once complete), the start queue, and destruction, which
// is queued during the frame and flushed at its end, never in the middle of a pass.
class World {
  public:
    World();
    ~World();

    SceneObject& createObject(std::string name);

    void beginBuild();
    void endBuild();
    bool building() const { return buildDepth_ > 0; }

    void requestDestroy(SceneObject& object);
    void requestDestroy(Component& component);
    // Disables and destroys everything queued, including what their destroy calls queue.
    void flushDestroyed();
    // Destroys every object that is not kept across scene loads (the end of a scene).
    void destroySceneObjects();
    void destroyAll();

    // Runs the start hook of every behaviour enabled since the last flush.
    void runPendingStarts();
    void queueStart(Behaviour& behaviour);

    // Behaviours that were alive when the pass began; entries stay valid for the whole frame.
    const std::vector<Behaviour*>& behaviourSnapshot();
    // The same for one of the frame's passes (a Behaviour::Pass), in registration order,
    // leaving out the behaviours that have no such hook or have paused their steps.
    const std::vector<Behaviour*>& passSnapshot(int pass);
    void registerBehaviour(Behaviour& behaviour);
    // A behaviour dropped out of a pass or asks back in (see Behaviour::skips).
    void notePassChange(Behaviour& behaviour, int pass);

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Grows with every object or component destroyed (its hooks run): whatever was worked
    // out about the world before may no longer hold.
    std::uint64_t destructions() const { return destructions_; }
    // Grows with every destruction asked for (the object or component reads as being
    // destroyed from then on, before its hooks run at the end of the frame).
    std::uint64_t destroyRequests() const { return destroyRequests_; }
    std::size_t objectCount() const { return objects_.size(); }
    // Grows with every object created. Objects keep their order in objects() (new ones come
    // last), so the newest n survivors of the last n creations are among its last n entries.
    std::uint64_t creations() const { return creations_; }

  private:
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void collectDestroyed();

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> snapshot_;
    // Per pass: the behaviours it may call, and whether some of them dropped out since.
    std::array<std::vector<Behaviour*>, 3> passes_;
    std::array<bool, 3> passesShrink_{};
    std::vector<SceneObject*> buildList_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    // Since the last collection: every object marked for destruction, and the living objects
    // whose components were destroyed on their own.
    std::vector<SceneObject*> doomed_;
    std::vector<SceneObject*> trimmed_;
    std::vector<Behaviour*> startQueue_;
    int buildDepth_ = 0;
    std::uint64_t destructions_ = 0;
    std::uint64_t registrations_ = 0;
    std::uint64_t destroyRequests_ = 0;
    std::uint64_t creations_ = 0;
    bool removedSomething_ = false;
};

}  // namespace dl
