#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "links/SoundController.h"
#include "player/PlayerController_QLMTone.h"
#include "player/ShurikenController.h"
#include "scenes/world/WorldContent.h"
#include "tests/support/SceneProblemCheck.h"
#include "tests/support/TrackStatics.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/RandomPowerUpSelect.h"
#include "track/coinControl.h"

namespace world_test {

using dl::test::resetTrackStatics;

// An engine with physics and visibility, and the world content built for it.
class WorldTest : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    WorldTest() {
        dl::Log::setEcho(false);
        dl::Log::clear();
        dl::Physics::resetSettings();
        dl::Prefs::deleteAll();
        dl::Random::setSeed(99);
        dl::ShaderGlobals::clear();
        resetTrackStatics();
        leavesOut<SoundController>();  // the world's content alone, without the run's sounds
        engine.addSubsystem(physics);
        engine.addSubsystem(render);
    }
    ~WorldTest() override { resetTrackStatics(); }

    // A ray straight down onto the track; the collider it meets, or null.
    static dl::Collider* groundUnder(float x, float z) {
        dl::RaycastHit hit;
        if (!dl::Physics::raycast({x, 3.f, z}, {0.f, -1.f, 0.f}, hit, 4.f)) return nullptr;
        return hit.collider;
    }

    // The services outlive the engine, which shuts them down.
    dl::PhysicsSubsystem physics;
    dl::RenderSubsystem render;
    dl::Engine engine;
    dl::WorldContent content = dl::makeWorldContent();
};

// Every object of a tree, the root first.
inline void collect(dl::SceneObject& object, std::vector<dl::SceneObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.childObject(i), out);
}

inline std::vector<dl::SceneObject*> treeOf(dl::SceneObject& root) {
    std::vector<dl::SceneObject*> out;
    collect(root, out);
    return out;
}

// World-space box around a box collider (scale and rotation included).
struct Extent {
    dl::Vec3 min{1e9f};
    dl::Vec3 max{-1e9f};
};

inline Extent extentOf(const dl::BoxCollider& box) {
    Extent e;
    dl::Vec3 half = box.size() / 2.f;
    for (int i = 0; i < 8; ++i) {
        dl::Vec3 corner =
            box.centre() +
            dl::Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        dl::Vec3 world = box.transform().transformPoint(corner);
        e.min = glm::min(e.min, world);
        e.max = glm::max(e.max, world);
    }
    return e;
}

}  // namespace world_test
