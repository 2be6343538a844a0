#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "links/HudLink.h"
#include "links/SoundController.h"
#include "player/PlayerController_QLMTone.h"
#include "player/ShurikenController.h"
#include "tests/support/SceneProblemCheck.h"
#include "tests/support/TrackStatics.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/RandomPowerUpSelect.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

namespace track_test {

using dl::test::resetTrackStatics;

class TrackTest : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    TrackTest() {
        dl::Log::setEcho(false);
        dl::Log::clear();
        dl::Physics::resetSettings();
        dl::Prefs::deleteAll();
        dl::Random::setSeed(1234);
        resetTrackStatics();
        // The track's behaviours alone: the run's other managers come with the tests that
        // need them.
        leavesOut<GameControllerQLMTONE, SoundController, HudLink, curverSetter>();
    }
    ~TrackTest() override { resetTrackStatics(); }

    // The runner as the track sees it: its object's z (the stream) and the static position
    // (the spawners and removers).
    void placeRunner(float z) {
        if (runner) runner->transform().setPosition({0.f, 0.f, z});
        PlayerController_QLMTone::thisPosition = {0.f, 0.f, z};
    }

    // A run controller on an object tagged "GameController", with a runner object at z = 0.
    GameControllerQLMTONE& makeController(float newWayDistance = 55.f) {
        runner = &dl::SceneObject::create("Player");
        runner->setTag("Player");
        dl::SceneObject& holder = dl::SceneObject::create("GameController");
        holder.setTag("GameController");
        auto& controller = holder.addComponent<GameControllerQLMTONE>();
        controller.PlayerPosition = runner;
        controller.NewWayDistance = newWayDistance;
        return controller;
    }

    // One clone made by a template of this fixture: which template, and the clone itself.
    struct Made {
        std::string from;
        dl::ObjectRef object;
    };

    // A template whose clones are empty objects named after it (with the given tag, and set up
    // further by `extra`); every clone is noted in `made`.
    dl::Template recorded(const std::string& name, std::function<void(dl::SceneObject&)> extra = {},
                          const std::string& tag = "Untagged") {
        return dl::Template(name, [this, name, extra, tag]() -> dl::SceneObject& {
            dl::SceneObject& o = dl::SceneObject::create(name);
            o.setTag(tag);
            if (extra) extra(o);
            made.push_back({name, &o});
            return o;
        });
    }

    // The clones still in the world, in the order they were made.
    std::vector<dl::SceneObject*> alive() const {
        std::vector<dl::SceneObject*> out;
        for (const Made& m : made)
            if (m.object) out.push_back(m.object.get());
        return out;
    }

    // Contacts and visibility, for the tests that need them.
    void usePhysics() {
        physics = std::make_unique<dl::PhysicsSubsystem>();
        engine.addSubsystem(*physics);
    }
    void useRender() {
        dl::ShaderGlobals::clear();
        render = std::make_unique<dl::RenderSubsystem>();
        engine.addSubsystem(*render);
    }

    std::vector<Made> made;
    // The services outlive the engine, which shuts them down.
    std::unique_ptr<dl::PhysicsSubsystem> physics;
    std::unique_ptr<dl::RenderSubsystem> render;
    dl::Engine engine;
    dl::SceneObject* runner = nullptr;
};

}  // namespace track_test
