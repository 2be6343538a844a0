/*
 * Checks how transforms combine along a parent chain: world and local values, keeping the pose
 * when a parent is set or cleared, lookup by path and movement in local axes. Objects are created
 * inside a live engine and linked through their transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using dl::SceneObject;
using dl::Vec3;

TEST(TransformTest, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
    dl::Engine engine;
    SceneObject& parent = SceneObject::create("p");
    SceneObject& child = SceneObject::create("c");
    parent.transform().setPosition({0, 0, 100});
    child.transform().setPosition({1, 2, 3});
    child.transform().setParent(&parent.transform());
    EXPECT_EQ(child.transform().position(), Vec3(1, 2, 3));
    // The world position is kept, so the local one absorbs the parent's offset: 3 - 100 = -97.
    EXPECT_EQ(child.transform().localPosition(), Vec3(1, 2, -97));
    auto before = child.transform().version();
    parent.transform().translate({0, 0, 10});
    // A child's version also grows when only its parent moves.
    EXPECT_GT(child.transform().version(), before);
    EXPECT_EQ(child.transform().position(), Vec3(1, 2, 13));
    parent.transform().setLocalScale(Vec3(2));
    // The parent is at z 110 with scale 2, so z is 110 + 2 * -97 = -84, and x and y double.
    EXPECT_EQ(child.transform().position(), Vec3(2, 4, -84));
    child.transform().setParent(nullptr);
    EXPECT_EQ(child.transform().position(), Vec3(2, 4, -84));
    // The lost parent scale moves into the child's own scale.
    EXPECT_EQ(child.transform().localScale(), Vec3(2));
}

TEST(TransformTest, FindByPathAndTranslateInOwnSpace) {
    dl::Engine engine;
    SceneObject& root = SceneObject::create("root");
    SceneObject& body = SceneObject::create("Body");
    SceneObject& arm = SceneObject::create("Arm.L");
    body.transform().setParent(&root.transform());
    arm.transform().setParent(&body.transform());
    EXPECT_EQ(root.transform().find("Body/Arm.L"), &arm.transform());
    // A path starts at direct children, so a grandchild is not found by its bare name.
    EXPECT_EQ(root.transform().find("Arm.L"), nullptr);
    root.transform().setEulerAngles({0, 180, 0});
    root.transform().translate({0, 0, 10});  // its own -z after a half turn
    EXPECT_NEAR(root.transform().position().z, -10.f, 1e-4f);
}
