// Timed sequences and delayed calls: when they run and what stops them.
#include <gtest/gtest.h>

#include "testkit/test_engine.h"

using namespace platform;

namespace {

class Sequencer : public Behaviour<Sequencer> {
  public:
    // Game time at the end of each wait. Outer adds -1 and -2 as markers, which can't be mistaken
    // for a time.
    std::vector<double> stamps;
    int fired = 0;
    bool stopSelf = false;

    Routine Ticks(float interval, int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitSeconds{interval};
            stamps.push_back(engine().time().time);
            // Stops the very routine that is running, which then gets no further than its next
            // wait.
            if (stopSelf) stopAllRoutines();
        }
    }
    Routine Outer() {
        stamps.push_back(-1);
        // Outer is suspended until the inner routine has finished both of its waits, so -2 must
        // come after its stamps.
        co_await Ticks(0.5f, 2);
        stamps.push_back(-2);
    }
    void Fire() { ++fired; }
    // Registers the method under the text that invoke() looks up; a name not declared here ends in
    // a logged error.
    static void declare(Declaration<Sequencer>& d) { d.method("Fire", &Sequencer::Fire); }
};

TEST(Routine, WaitsGameSecondsAndHoldsAtTimeScaleZero) {
    testkit::TestEngine t(0.1f);
    auto& s = t->createObject("s").addComponent<Sequencer>();
    s.startRoutine(s.Ticks(0.25f, 3));
    // Frames end at 0.1, 0.2 and 0.3. A wait of 0.25 s is over in the first frame at or past that
    // time, hence the stamp of 0.3.
    t.step(3);
    ASSERT_EQ(s.stamps.size(), 1u);
    EXPECT_NEAR(s.stamps[0], 0.3, 1e-6);
    t->setTimeScale(0);
    // Ten frames pass, but game time stands still and the pending wait makes no progress.
    t.step(10);
    EXPECT_EQ(s.stamps.size(), 1u);
    t->setTimeScale(1);
    t.step(6);
    EXPECT_EQ(s.stamps.size(), 3u);
}

TEST(Routine, NestedRoutineRunsAsAStep) {
    testkit::TestEngine t(0.25f);
    auto& s = t->createObject("s").addComponent<Sequencer>();
    s.startRoutine(s.Outer());
    EXPECT_EQ(s.stamps, (std::vector<double>{-1}));  // ran at once up to its first wait
    // Four frames of 0.25 s reach 1.0. The final -2 is there as well, so the outer routine
    // continues in the same frame in which the inner one ends.
    t.step(4);
    EXPECT_EQ(s.stamps, (std::vector<double>{-1, 0.5, 1.0, -2}));
}

TEST(Routine, StopRules) {
    testkit::TestEngine t(0.1f);
    Object& o = t->createObject("o");
    auto& s = o.addComponent<Sequencer>();

    s.startRoutine(s.Ticks(0.1f, 100));
    s.setEnabled(false);  // disabling alone does not stop it
    t.step(2);
    EXPECT_EQ(s.stamps.size(), 2u);
    s.setEnabled(true);

    o.setActive(false);  // deactivating does
    o.setActive(true);
    t.step(2);
    // Still 2: activating the object again does not resume a routine that deactivation stopped.
    EXPECT_EQ(s.stamps.size(), 2u);

    s.stopSelf = true;  // a routine may stop itself
    s.startRoutine(s.Ticks(0.1f, 100));
    t.step(3);
    // One stamp more and not three, because the routine ended itself after its first wait.
    EXPECT_EQ(s.stamps.size(), 3u);

    EXPECT_EQ(s.startRoutine(s.Ticks(0.1f, 1)) != 0, true);
    t->remove(o);  // removal ends them with the component
    // Stepping on checks that nothing resumes in the removed component. The test no longer reads
    // `s` from here on.
    t.step(3);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    testkit::TestEngine t;
    Object& o = t->createObject("o");
    auto& s = o.addComponent<Sequencer>();
    o.setActive(false);
    // An id of 0 means the routine was not started.
    EXPECT_EQ(s.startRoutine(s.Ticks(1, 1)), 0u);
    EXPECT_TRUE(t.log().contains(LogLevel::Warning, "inactive"));
}

TEST(DelayedCall, ByNameOnceAndRepeating) {
    testkit::TestEngine t(0.1f);
    auto& s = t->createObject("s").addComponent<Sequencer>();
    s.invoke("Fire", 0.25f);
    // At 0.2 s the call, due at 0.25, is still pending; the next frame at 0.3 runs it once and
    // forgets it.
    t.step(2);
    EXPECT_EQ(s.fired, 0);
    EXPECT_TRUE(s.isInvoking("Fire"));
    t.step();
    EXPECT_EQ(s.fired, 1);
    EXPECT_FALSE(s.isInvoking("Fire"));

    s.invokeRepeating("Fire", 0, 0.2f);  // due at 0.3, 0.5, 0.7: run at 0.4, 0.5, 0.7
    t.step(4);
    // One run from the single call plus three repeats.
    EXPECT_EQ(s.fired, 4);
    s.cancelInvoke("Fire");
    t.step(4);
    EXPECT_EQ(s.fired, 4);
}

TEST(DelayedCall, UnknownNameIsALoggedError) {
    testkit::TestEngine t;
    auto& s = t->createObject("s").addComponent<Sequencer>();
    // The name is given as text, so a wrong one can't fail at compile time and shows up in the log
    // instead.
    s.invoke("Nope", 0);
    t.step();
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "Sequencer has no invokable method \"Nope\""));
}

TEST(Time, PhysicsStepsOwedByTheFrames) {
    testkit::TestEngine t(0.05f);
    t.step(2);  // 0.1 s of game time: five steps of 0.02
    EXPECT_EQ(t->time().physicsStepCount, 5u);
    t->setTimeScale(0);
    // No physics steps are owed while game time stands still. Unscaled time goes on: five frames
    // of 0.05 s in all give 0.25, against 0.1 s of game time.
    t.step(3);
    EXPECT_EQ(t->time().physicsStepCount, 5u);
    EXPECT_NEAR(t->time().unscaledTime, 0.25, 1e-6);
    EXPECT_NEAR(t->time().time, 0.1, 1e-6);
}

}  // namespace
