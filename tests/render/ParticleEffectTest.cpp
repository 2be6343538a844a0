/*
 * Runs particle effects on an engine without a window and checks how many particles they hold,
 * where those are and when an effect counts as over. The fixture fixes the random seed and
 * registers the render subsystem; effect() then puts a ParticleEffect with the given settings on a
 * new object. From there the tests step simulated time with runSeconds() or runFrames() and read
 * the effect back. The random seed and the time scale are global, so a test that alters the scale
 * puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/effects/ParticlePresets.h"
#include "engine/render/RenderSubsystem.h"

using namespace dl;

namespace {

class ParticleEffectTest : public ::testing::Test {
  protected:
    ParticleEffectTest() {
        Log::setEcho(false);
        Random::setSeed(7);
        engine.addSubsystem(render);
    }
    ParticleEffect& effect(const ParticleSettings& s) {
        return SceneObject::create("Effect").addComponent<ParticleEffect>(s);
    }
    RenderSubsystem render;  // outlives the engine, which shuts it down
    Engine engine;
};

TEST_F(ParticleEffectTest, BurstLivesItsLifetimeThenEnds) {
    ParticleSettings s;
    s.burst = 15;
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.duration = 0.1f;
    ParticleEffect& e = effect(s);
    EXPECT_TRUE(e.isPlaying());  // plays when enabled
    EXPECT_EQ(e.particleCount(), 15u);
    // 0.25 s lies past the 0.1 s cycle but inside the 0.5 s lifetime, so playing and being alive
    // give different answers here.
    engine.runSeconds(0.25);
    EXPECT_EQ(e.particleCount(), 15u);
    EXPECT_FALSE(e.isPlaying());  // the cycle is over, particles live on
    EXPECT_TRUE(e.isAlive());
    // The total is now 0.55 s, just past the lifetime that all 15 particles share.
    engine.runSeconds(0.3);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_FALSE(e.isAlive());
}

TEST_F(ParticleEffectTest, RateEmitsOverTheCycleAndLoops) {
    ParticleSettings s;
    s.burst = 0;
    s.rate = 30.f;
    s.duration = 1.f;
    // A 10 s lifetime and a cap of 1000 keep deaths and the limit out of the 3 s test, so the
    // count is purely rate times time.
    s.lifetimeMin = s.lifetimeMax = 10.f;
    s.maxParticles = 1000;
    s.looping = true;
    ParticleEffect& e = effect(s);
    engine.runSeconds(1.0);
    EXPECT_NEAR(double(e.particleCount()), 30.0, 1.0);
    engine.runSeconds(1.0);
    EXPECT_NEAR(double(e.particleCount()), 60.0, 1.0);
    // A plain stop() ends emission but keeps the particles; stop(true) also removes them at once.
    e.stop();
    engine.runSeconds(1.0);
    EXPECT_NEAR(double(e.particleCount()), 60.0, 1.0);
    e.stop(true);
    EXPECT_EQ(e.particleCount(), 0u);
}

TEST_F(ParticleEffectTest, GravityPullsAndColourFades) {
    ParticleSettings s = ParticlePresets::star();
    // With no speed and no spread, gravity alone moves the particles. After 1 s of a 2 s life,
    // colour and size are halfway between start and end.
    s.speedMin = s.speedMax = 0.f;
    s.radius = 0.f;
    s.gravity = {0.f, -10.f, 0.f};
    s.lifetimeMin = s.lifetimeMax = 2.f;
    ParticleEffect& e = effect(s);
    engine.runSeconds(1.0);
    ASSERT_FALSE(e.particles().empty());
    const Particle& p = e.particles().front();
    EXPECT_NEAR(p.position.y, -5.f, 0.3f);  // about g t² / 2
    EXPECT_NEAR(e.colourOf(p).a, 0.5f, 0.05f);
    EXPECT_NEAR(e.sizeOf(p), (s.sizeStart + s.sizeEnd) * 0.5f, 0.02f);
}

TEST_F(ParticleEffectTest, StandsStillWhileTimeIsStopped) {
    ParticleEffect& e = effect(ParticlePresets::deathBurst());
    Time::setTimeScale(0.f);
    engine.runSeconds(5.0);
    EXPECT_EQ(e.particleCount(), std::size_t(ParticlePresets::deathBurst().burst));
    Time::setTimeScale(1.f);
}

TEST_F(ParticleEffectTest, SameSeedSameParticles) {
    auto run = [&] {
        Random::setSeed(99);
        ParticleEffect& e = effect(ParticlePresets::debris(Vec4(1.f)));
        engine.runFrames(10);
        Vec3 p = e.particles().at(3).position;
        // The first effect is gone before the second run reseeds, so it can't draw from the same
        // random sequence.
        SceneObject::destroy(&e.object());
        engine.runFrames(1);
        return p;
    };
    Vec3 a = run(), b = run();
    EXPECT_EQ(a, b);
}

TEST_F(ParticleEffectTest, EveryPresetEmitsSomething) {
    for (const ParticleSettings& s :
         {ParticlePresets::coinSparkle(), ParticlePresets::star(), ParticlePresets::deathBurst(),
          ParticlePresets::debris(Vec4(1.f)), ParticlePresets::impact(),
          ParticlePresets::trail()}) {
        ParticleEffect& e = effect(s);
        engine.runSeconds(0.1);
        EXPECT_GT(e.particleCount(), 0u);
        EXPECT_LE(int(e.particleCount()), s.maxParticles);
    }
}

}  // namespace
