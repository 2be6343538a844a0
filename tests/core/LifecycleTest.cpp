#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

TEST(Smoke, Builds) {
    dl::Engine engine;
    dl::SceneObject& o = dl::SceneObject::create("a");
    EXPECT_EQ(o.name(), "a");
}
