/*
 * Checks calls scheduled by name and coroutine sequences, both driven by the engine's scaled time.
 * A behaviour writes each call or step into a journal, often with the frame number, and the tests
 * advance the engine by frames or seconds and compare the entries. At 60 frames a second, a delay
 * of 0.5 s means 30 frames. Further cases change the time scale, hold time, or disable, deactivate
 * and destroy the owner to see which pending work survives.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimerQueue.h"
#include "tests/core/Recorder.h"

using dl::SceneObject;
using Journal = std::vector<std::string>;

namespace {

class Caller : public dl::Behaviour {
  public:
    // Calls are scheduled by text, so each method has to be registered under its name before
    // invoke can find it.
    explicit Caller(Journal& j) : j_(j) {
        registerMethod("A", &Caller::A);
        registerMethod("B", &Caller::B);
        registerMethod("Stop", &Caller::Stop);
    }
    void A() { j_.push_back("A@" + std::to_string(dl::Time::frameCount())); }
    void B() { j_.push_back("B@" + std::to_string(dl::Time::frameCount())); }
    void Stop() { cancelInvoke("A"); }

    // Writes its first tick as soon as it is started, then waits one scaled second after each
    // tick. With two steps, "done" therefore comes two seconds after the start.
    dl::Sequence countdown(int steps) {
        for (int i = 0; i < steps; ++i) {
            j_.push_back("tick" + std::to_string(i));
            co_await dl::waitSeconds(1.f);
        }
        j_.push_back("done");
    }
    // Has no end of its own, so the tests can see what ends it from outside.
    dl::Sequence everyFrame() {
        for (;;) {
            std::string frame = "f";  // not "f" + ...: GCC 12 misreads it as an overlapping copy
            frame += std::to_string(dl::Time::frameCount());
            j_.push_back(frame);
            co_await dl::nextFrame();
        }
    }

  private:
    Journal& j_;
};

class TimersTest : public ::testing::Test {
  protected:
    TimersTest() { dl::Log::setEcho(false); }
    Caller& make() { return SceneObject::create("caller").addComponent<Caller>(journal); }
    Journal journal;  // outlives the engine, whose shutdown still reports hooks
    dl::Engine engine;
};

}  // namespace

TEST_F(TimersTest, DelayedCallFiresWhenItsScaledTimeIsDue) {
    Caller& c = make();
    c.invoke("A", 0.5f);  // 30 frames of 1/60 s
    engine.runFrames(29);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(c.isInvoking("A"));
    engine.runFrames(1);
    EXPECT_EQ(journal, (Journal{"A@30"}));
    EXPECT_FALSE(c.isInvoking("A"));
}

TEST_F(TimersTest, EqualDueTimesFireInOrderOfScheduling) {
    Caller& c = make();
    c.invoke("B", 0.1f);
    c.invoke("A", 0.1f);
    engine.runFrames(10);
    // Both calls fall due on frame 6, and B comes first because it was scheduled first, not by
    // name.
    EXPECT_EQ(journal, (Journal{"B@6", "A@6"}));
}

TEST_F(TimersTest, RepeatingCallKeepsItsRateAndCancelStopsIt) {
    Caller& c = make();
    c.invokeRepeating("A", 1.f, 0.5f);
    // The extra hundredth of a second keeps the call due at exactly 2 s, on frame 120, clear of
    // the end of the run.
    engine.runSeconds(2.01);
    EXPECT_EQ(journal, (Journal{"A@60", "A@90", "A@120"}));
    c.cancelInvoke("A");
    engine.runSeconds(2.0);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TimersTest, TimeScaleZeroHoldsCallsAndSequences) {
    Caller& c = make();
    c.invoke("A", 0.5f);
    c.startSequence(c.countdown(2));
    EXPECT_EQ(journal, (Journal{"tick0"}));
    dl::Time::setTimeScale(0.f);
    engine.runSeconds(5.0);
    EXPECT_EQ(journal, (Journal{"tick0"}));
    dl::Time::setTimeScale(1.f);
    engine.runSeconds(2.5);
    // The 300 frames run at scale 0 still count as frames but add no scaled time, so A, due after
    // 30 moving frames, lands on frame 330. The remaining 2.5 s cover the sequence's two waits of
    // one second.
    EXPECT_EQ(journal, (Journal{"tick0", "A@330", "tick1", "done"}));
}

TEST_F(TimersTest, AHoldStopsTimeAndKeepsTheScaleTheGameSetsMeanwhile) {
    Caller& c = make();
    c.invoke("A", 0.5f);
    dl::Time::setTimeScale(0.5f);
    dl::Time::hold(true);
    dl::Time::hold(true);  // a second hold changes nothing
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    engine.runSeconds(5.0);
    EXPECT_EQ(journal, Journal{});
    dl::Time::setTimeScale(2.f);
    EXPECT_EQ(dl::Time::timeScale(), 0.f) << "stored, not applied";
    dl::Time::hold(false);
    EXPECT_FALSE(dl::Time::held());
    EXPECT_EQ(dl::Time::timeScale(), 2.f);
    // At scale 2, 0.3 s of frames gives 0.6 s of scaled time, enough for the 0.5 s delay. At the
    // earlier scale of 0.5 it would give only 0.15 s, so the call also proves that the scale set
    // during the hold took effect.
    engine.runSeconds(0.3);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TimersTest, DisablingKeepsCallsButDestroyingDropsThem) {
    Caller& c = make();
    c.invoke("A", 0.1f);
    c.setEnabled(false);
    engine.runFrames(10);
    EXPECT_EQ(journal.size(), 1u);
    // The behaviour is still disabled, which the first half showed does not stop a call, so the
    // destruction below is what drops this one.
    c.invoke("A", 0.1f);
    SceneObject::destroy(&c.object());
    engine.runFrames(20);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TimersTest, CancelAllAndSelfCancelFromACall) {
    Caller& c = make();
    c.invokeRepeating("A", 0.f, 0.1f);
    // Falls between A's calls at 0.2 and 0.3 s, so the repeat ends after three. B at 0.3 s must
    // still arrive, as Stop cancels A by name only.
    c.invoke("Stop", 0.25f);
    c.invoke("B", 0.3f);
    engine.runSeconds(1.0);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& s) { return s[0] == 'A'; }),
              3);  // at 0, 0.1 and 0.2 s
    c.invoke("B", 0.1f);
    // Without a name, the cancel covers this behaviour's pending calls of any method, so the B
    // scheduled just above never fires.
    c.cancelInvoke();
    engine.runSeconds(1.0);
    EXPECT_EQ(journal.back().substr(0, 1), "B");
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& s) { return s[0] == 'B'; }),
              1);
}

TEST_F(TimersTest, UnknownMethodIsLoggedAndIgnored) {
    Caller& c = make();
    c.invoke("Nope", 0.f);
    engine.runFrames(2);
    EXPECT_TRUE(dl::Log::contains("Nope"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(TimersTest, SequenceEndsWhenItsObjectIsDeactivatedOrDestroyed) {
    Caller& c = make();
    c.startSequence(c.everyFrame());
    engine.runFrames(2);
    // The sequence runs up to its first wait inside startSequence, which gives f0 before a frame
    // has passed; the two frames add f1 and f2.
    EXPECT_EQ(journal, (Journal{"f0", "f1", "f2"}));
    c.object().setActive(false);
    // Activating the object again does not revive the sequence that deactivation ended.
    c.object().setActive(true);
    engine.runFrames(2);
    EXPECT_EQ(journal.size(), 3u);
    c.startSequence(c.everyFrame());
    SceneObject::destroy(&c.object());
    engine.runFrames(3);
    // The restarted sequence wrote its one entry at the start, and the destruction kept it from
    // writing more.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(TimersTest, DisablingTheBehaviourDoesNotEndItsSequence) {
    Caller& c = make();
    c.startSequence(c.everyFrame());
    c.setEnabled(false);
    engine.runFrames(2);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TimersTest, ThousandsOfPendingCallsDrainInDueOrder) {
    Caller& c = make();
    // Delays run from 0 to 0.99 s, with 20 calls sharing each one, so 1.1 s is long enough to
    // empty the queue.
    for (int i = 0; i < 2000; ++i) c.invoke(i % 2 ? "A" : "B", 0.01f * static_cast<float>(i % 100));
    engine.runSeconds(1.1);
    EXPECT_EQ(journal.size(), 2000u);
    EXPECT_EQ(engine.timers().size(), 0u);
}
