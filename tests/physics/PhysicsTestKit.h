/*
 * Gives physics tests a ready engine with physics attached, short builders for boxes and capsule
 * runners, and a component that turns contact notices into lines of text. A test creates objects,
 * advances time with step() and compares the shared journal with the lines it expects. Journal
 * entries keep the order in which notices arrive, so comparing whole journals also checks order
 * and repeats.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using Journal = std::vector<std::string>;

// Writes every contact notice its object hears as "<listener> <kind> <other>".
class ContactLog final : public dl::Behaviour {
  public:
    // Only a reference is kept, so the journal must outlive this component.
    explicit ContactLog(Journal& journal) : journal_(journal) {}

  protected:
    void onTriggerEnter(dl::Collider& other) override { note("enter", other.object().name()); }
    void onTriggerLeave(dl::Collider& other) override { note("leave", other.object().name()); }
    void onControllerHit(const dl::ControllerHit& hit) override {
        note("hit", hit.object().name());
    }
    void onCollisionEnter(const dl::Collision& c) override {
        // The body belongs to the other side of the contact: "collide-body" means that what was
        // met has a rigidbody, not that the listener has one.
        note(c.rigidbody ? "collide-body" : "collide", c.object().name());
    }

  private:
    void note(const char* kind, const std::string& other) {
        journal_.push_back(object().name() + " " + kind + " " + other);
    }
    Journal& journal_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        dl::Log::setEcho(false);
        // These settings are reached through static calls rather than the fixture's own members,
        // so each test resets them before it starts.
        dl::Physics::resetSettings();
        engine.addSubsystem(physics);
    }

    // One frame of exactly one physics step.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(0.02f);
    }

    // The size gives full edge lengths: a size of 1 at z = 3 spans 2.5 to 3.5.
    dl::SceneObject& box(const std::string& name, const dl::Vec3& at, const dl::Vec3& size,
                         bool trigger = false) {
        dl::SceneObject& o = dl::SceneObject::create(name);
        o.transform().setPosition(at);
        o.addComponent<dl::BoxCollider>(size).setTrigger(trigger);
        return o;
    }

    // A runner-like capsule: radius 0.5, height 2, standing with its feet at y = 0 of `at`.
    dl::CharacterController& runner(const dl::Vec3& at, const std::string& name = "runner") {
        dl::SceneObject& o = dl::SceneObject::create(name);
        o.transform().setPosition(at);
        // The centre sits at half the height, which puts the capsule's bottom exactly at the
        // object's position.
        return o.addComponent<dl::CharacterController>(0.5f, 2.f, dl::Vec3{0.f, 1.f, 0.f});
    }

    // Members are destroyed in reverse order, so the engine goes first. Moving it above the
    // journal or the physics would leave its objects with references to dead members.
    Journal journal;
    dl::PhysicsSubsystem physics;  // outlives the engine and its objects
    dl::Engine engine;
};

}  // namespace physics_test
