/*
 * Exercises the engine's small shared services: events, random numbers and math helpers. The event
 * tests change the subscriptions while a raise is running and compare who heard it, and in what
 * order. The random tests set the global seed before drawing, because that generator is shared
 * state, and compare whole runs after seeding again. The math tests pin down clamping, rounding of
 * ties, padding and the conversion between angles and quaternions.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "tests/core/Recorder.h"

using dl::SceneObject;

namespace {

// Counts the calls it gets and, when both event and victim are set, unsubscribes the victim from
// inside its own handler.
struct Listener : dl::Behaviour {
    int heard = 0;
    dl::GameEvent* event = nullptr;
    Listener* victim = nullptr;  // unsubscribed by this listener's handler
    void onIt(const void*, const dl::EventArgs&) {
        ++heard;
        if (event && victim) event->remove(victim, &Listener::onIt);
    }
};

}  // namespace

TEST(EventTest, RaisesOnlyWhenSubscribedAndSurvivesChangesDuringRaise) {
    dl::Engine engine;
    dl::GameEvent event;
    EXPECT_FALSE(event);
    auto& a = SceneObject::create("a").addComponent<Listener>();
    auto& b = SceneObject::create("b").addComponent<Listener>();
    event.add(&a, &Listener::onIt);
    event.add(&b, &Listener::onIt);
    EXPECT_TRUE(event);
    // a unsubscribes b while the event is being raised: b is skipped this time.
    a.event = &event;
    a.victim = &b;
    event.raise(nullptr, {});
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(b.heard, 0);
    // With the victim cleared, a's next call leaves b's new subscription alone, so only b's
    // destruction can keep b from being called.
    a.victim = nullptr;
    event.add(&b, &Listener::onIt);
    SceneObject::destroy(&b.object());
    engine.frame(1.f / 60.f);
    event.raise(nullptr, {});  // b is gone: skipped, no crash
    EXPECT_EQ(a.heard, 2);
}

// Owners leave in any order, some while a raise runs; the rest hear in subscription order,
// one subscribed twice hears twice, and one added during a raise waits for the next.
TEST(EventTest, ManyOwnersComeAndGoAndTheRestHearInOrder) {
    dl::Engine engine;
    dl::GameEvent event;
    struct Ear {
        std::vector<int>* log = nullptr;
        int id = 0;
        dl::GameEvent* event = nullptr;
        Ear* joiner = nullptr;  // subscribed by this ear's handler
        void hear(const void*, const dl::EventArgs&) {
            log->push_back(id);
            if (joiner) event->add(joiner, &Ear::hear);
            // Cleared after use so the joiner is added once, not again on the second raise.
            joiner = nullptr;
        }
    };
    std::vector<int> log;
    // The vector gets its full size at once, because the event and the joiner fields hold the
    // addresses of its elements and a reallocation would move them.
    std::vector<Ear> ears(40);
    for (int i = 0; i < 40; ++i) {
        ears[i] = {&log, i, &event, nullptr};
        event.add(&ears[i], &Ear::hear);
    }
    event.add(&ears[8], &Ear::hear);  // twice: hears twice, last time at its second place
    // This loop and the next remove the ears whose number leaves 0 or 1 when divided by 3. What
    // remains is 2, 5, 8 up to 38, thirteen ears, with 8 still subscribed twice.
    for (int i = 0; i < 40; i += 3) event.remove(&ears[i], &Ear::hear);
    for (int i = 1; i < 40; i += 3) event.remove(&ears[i], &Ear::hear);
    ears[2].joiner = &ears[0];
    event.raise(nullptr, {});
    std::vector<int> expected;
    for (int i = 2; i < 40; i += 3) expected.push_back(i);
    expected.push_back(8);
    EXPECT_EQ(log, expected);
    // Fourteen calls were heard, 13 ears plus the second one for 8, and ear 0 joined without being
    // heard yet, so 15 handlers are counted.
    EXPECT_EQ(event.handlerCount(), expected.size() + 1);
    log.clear();
    event.raise(nullptr, {});
    expected.push_back(0);  // joined during the first raise
    EXPECT_EQ(log, expected);
    // Each remove takes away one subscription, so ear 8 loses one of its two here and the event is
    // not yet empty.
    for (int i = 2; i < 40; i += 3) event.remove(&ears[i], &Ear::hear);
    event.remove(&ears[0], &Ear::hear);
    EXPECT_TRUE(event);  // the second subscription of 8
    event.remove(&ears[8], &Ear::hear);
    EXPECT_FALSE(event);
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndEmptyRangeGivesTheBottom) {
    dl::Random::setSeed(7);
    std::set<int> seen;
    // With three possible results, 2000 draws make it practically certain that each one turns up,
    // so the set shows both that -1 is reachable and that 2 is not.
    for (int i = 0; i < 2000; ++i) seen.insert(dl::Random::range(-1, 2));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(dl::Random::range(3, 3), 3);
    EXPECT_EQ(dl::Random::range(0, 0), 0);
    // A top below the bottom is treated like an empty range and gives the bottom.
    EXPECT_EQ(dl::Random::range(5, 2), 5);
}

TEST(RandomTest, FloatRangeStaysInsideAndOneSeedReplays) {
    dl::Random::setSeed(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) {
        float f = dl::Random::range(2.f, 3.f);
        ASSERT_GE(f, 2.f);
        // Unlike the integer range, the upper end is allowed here.
        ASSERT_LE(f, 3.f);
        first.push_back(f);
    }
    dl::Random::setSeed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(dl::Random::range(2.f, 3.f), first[i]);
    // The seed reported is the one that was set, even after 100 draws have moved the generator on.
    EXPECT_EQ(dl::Random::seed(), 42u);
}

TEST(RandomTest, AStreamReplaysWithTheSeedAndLeavesTheGamesDrawsAlone) {
    // Reseeds the global generator and builds a new stream on each call, so runs differ only in
    // whether the stream is drawn from between the game's draws. Equal game values then show that
    // the stream does not consume from the global generator.
    auto gameDraws = [](bool withStream) {
        dl::Random::setSeed(7);
        dl::RandomStream stream(99);
        std::vector<float> game, side;
        for (int i = 0; i < 50; ++i) {
            if (withStream) side.push_back(stream.value01());
            game.push_back(dl::Random::value());
        }
        return std::make_pair(game, side);
    };
    auto [alone, none] = gameDraws(false);
    auto [game, side] = gameDraws(true);
    EXPECT_EQ(game, alone);
    EXPECT_EQ(gameDraws(true).second, side);
    for (float f : side) {
        EXPECT_GE(f, 0.f);
        EXPECT_LT(f, 1.f);
    }
}

TEST(MathTest, HelpersTheGameRelisOn) {
    // The fraction is clamped to 0..1, so 2 gives the end value and -1 the start value.
    EXPECT_FLOAT_EQ(dl::lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_FLOAT_EQ(dl::lerp(0.f, 10.f, -1.f), 0.f);
    EXPECT_FLOAT_EQ(dl::moveTowards(0.f, 1.f, 0.4f), 0.4f);
    // A step of 0.4 would pass the target from 0.9, so the result stops at 1.
    EXPECT_FLOAT_EQ(dl::moveTowards(0.9f, 1.f, 0.4f), 1.f);
    EXPECT_EQ(dl::moveTowards(dl::Vec3(0, 0, -10), dl::Vec3(0, 0, -5), 0.1f),
              dl::Vec3(0, 0, -9.9f));
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    EXPECT_EQ(dl::roundToInt(2.5f), 2);
    EXPECT_EQ(dl::roundToInt(3.5f), 4);
    EXPECT_EQ(dl::roundToInt(-0.5f), 0);
    EXPECT_EQ(dl::padded(7, 3), "007");
    // The width is a minimum, so a longer number keeps its digits.
    EXPECT_EQ(dl::padded(1234, 3), "1234");
    EXPECT_EQ(dl::padded(0, 6), "000000");
}

TEST(MathTest, EulerDegreesRoundTrip) {
    const dl::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 0}, {0, 270, 15}, {-5, 25, 0}};
    for (const auto& e : cases) {
        dl::Quat q = dl::fromEulerDegrees(e);
        dl::Quat back = dl::fromEulerDegrees(dl::toEulerDegrees(q));
        // Rotations are compared rather than angles, since different angles can mean the same
        // turn, such as 350 and -10 degrees. The absolute value is needed because q and -q are the
        // same rotation and their dot product is -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    // Yaw turns forward (+z) towards +x.
    dl::Vec3 f = dl::fromEulerDegrees({0, 90, 0}) * dl::kForward;
    EXPECT_NEAR(f.x, 1.f, 1e-5f);
}
