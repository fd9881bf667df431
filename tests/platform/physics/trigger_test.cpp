// Trigger begin and end: when they are heard, that taking a collider away ends its contacts,
// that non-dynamic bodies meet triggers, and the order of events within a step.
#include <algorithm>
#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// Steps a physics world and checks the text lines that EventLog components write for trigger
// contacts, each reading frame, listener, "enter" or "exit", and the other object. Tests that
// compare the whole list pin the order and frame of every event. Those that use has or countOf pin
// only that a line occurs, or how often. Tests that run a table of cases build a new TestEngine
// for each one, so no contact carries over from the case before.
bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Matches the fragment anywhere in a line, so callers leave out the frame number and count an
// event whenever it happened.
int countOf(const Lines& lines, const std::string& fragment) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

TEST_F(PhysicsTest, WalkerIsHeardEnteringAndLeavingATriggerInTheFramesItOverlaps) {
    // Zone spans x in [-0.25, 0.25]; the walker (radius 0.1) moves 0.1 per step from x = -1.
    Object& zone = make("zone", {0, 0});
    box(zone, {0.5f, 0.5f}, true);
    Object& w = make("walker", {-1, 0});
    walker(w);
    // Twenty steps carry the walker to x = 1, well past the zone. At x = 0.4 (end of frame 14) its
    // left edge is at 0.3, beyond 0.25, so the exit is heard in frame 15.
    t.step(20);
    // It first overlaps at x = -0.3 (end of frame 7) and last at x = 0.3 (end of frame 13);
    // each change is heard at the step that starts from those positions.
    EXPECT_EQ(lines, (Lines{"8 zone enter walker", "8 walker enter zone", "15 zone exit walker",
                            "15 walker exit zone"}));
}

TEST_F(PhysicsTest, TakingEitherSideAwayWhileInsideEndsTheContactForBoth) {
    struct Case {
        const char* name;
        bool immediate;  // heard during the call, not at the end of the frame
        // Takes the engine as well as the two objects because removal goes through the engine,
        // while switching off goes through the object or component.
        std::function<void(testkit::TestEngine&, Object& zone, Object& walker)> take;
    };
    // Removals are expected to be heard by the end of the next step, switching off during the call
    // itself. The parent case relies on the zone being created under "holder".
    const Case cases[] = {
        {"remove zone", false, [](auto& t, Object& z, Object&) { t->remove(z); }},
        {"remove walker", false, [](auto& t, Object&, Object& w) { t->remove(w); }},
        {"disable zone collider", true,
         [](auto&, Object& z, Object&) { z.getComponent<BoxCollider2D>()->setEnabled(false); }},
        {"deactivate zone", true, [](auto&, Object& z, Object&) { z.setActive(false); }},
        {"deactivate zone parent", true,
         [](auto&, Object& z, Object&) { z.parent()->setActive(false); }},
        {"disable walker body", true,
         [](auto&, Object&, Object& w) { w.getComponent<Rigidbody2D>()->setEnabled(false); }},
        {"remove zone collider only", false,
         [](auto& t, Object& z, Object&) { t->remove(*z.getComponent<BoxCollider2D>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestEngine e(0.02f);
        e->addModule(std::make_unique<PhysicsWorld>());
        Lines heard;
        Object& holder = e->createObject("holder");
        Object& zone = e->createObject("zone", &holder);
        zone.addComponent<EventLog>().lines = &heard;
        zone.addComponent<BoxCollider2D>().isTrigger = true;
        Object& w = e->createObject("walker");
        w.addComponent<EventLog>().lines = &heard;
        w.addComponent<Rigidbody2D>();
        w.addComponent<CircleCollider2D>().radius = 0.1f;
        e.step(3);
        // Three steps with a single pair of begins also show that staying inside repeats nothing.
        // ASSERT stops the whole test here, since an exit means nothing if the contact never
        // began.
        ASSERT_EQ(heard, (Lines{"1 zone enter walker", "1 walker enter zone"}));
        c.take(e, zone, w);
        // Immediate cases get no extra step, so an exit that came late would be missing from the
        // comparison below.
        if (!c.immediate) e.step();
        // Read after the optional step, so the expected number is the frame in which this case's
        // exit is due, whichever kind it is.
        const std::string frame = std::to_string(e->time().frameCount);
        EXPECT_EQ(heard, (Lines{"1 zone enter walker", "1 walker enter zone",
                                frame + " zone exit walker", frame + " walker exit zone"}));
        e.step(3);
        EXPECT_EQ(heard.size(), 4u) << "nothing more once it is gone";
    }
}

TEST_F(PhysicsTest, ReenabledColliderEntersAgain) {
    Object& zone = make("zone", {0, 0});
    auto& trigger = box(zone, {1, 1}, true);
    Object& w = make("walker", {0, 0});
    body(w, BodyType::Dynamic);
    circle(w, 0.1f);
    t.step(2);
    // Off and on again with no step between must still count as leaving: one exit, then a second
    // begin in the following steps. If the pair cancelled out, the counts would be 1 and 0 instead
    // of 2 and 1.
    trigger.setEnabled(false);
    trigger.setEnabled(true);
    t.step(2);
    EXPECT_EQ(countOf(lines, "walker enter zone"), 2);
    EXPECT_EQ(countOf(lines, "walker exit zone"), 1);
}

TEST_F(PhysicsTest, StayingInsideIsOneBeginOnly) {
    Object& zone = make("zone", {0, 0});
    // The zone spans x in [-1, 1] and the walker starts at -0.5. Leaving it within the 30 steps
    // would add exit lines and fail the comparison.
    box(zone, {2, 2}, true);
    Object& w = make("walker", {-0.5f, 0});
    auto& rb = body(w, BodyType::Dynamic);
    circle(w, 0.1f);
    rb.setVelocity({1, 0});  // crosses the middle, stays inside
    t.step(30);
    EXPECT_EQ(lines, (Lines{"1 zone enter walker", "1 walker enter zone"}));
}

// Box2D never pairs two non-dynamic bodies; triggers must meet them anyway.
TEST_F(PhysicsTest, TriggersMeetNonDynamicBodies) {
    struct Case {
        const char* name;
        bool zoneHasKinematicBody;
        // True moves the agent with the body's movePosition, false by writing its transform.
        bool agentByMovePosition;
    };
    const Case cases[] = {
        {"agent moved by its transform, zone without body", false, false},
        {"agent moved by movePosition, zone without body", false, true},
        {"agent moved by its transform, kinematic zone", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list is shared by all cases, and the counts below are per case.
        lines.clear();
        testkit::TestEngine e(0.02f);
        e->addModule(std::make_unique<PhysicsWorld>());
        Object& zone = e->createObject("zone");
        zone.addComponent<EventLog>().lines = &lines;
        if (c.zoneHasKinematicBody) zone.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        auto& trigger = zone.addComponent<CircleCollider2D>();
        trigger.isTrigger = true;
        trigger.radius = 0.5f;
        Object& agent = e->createObject("agent");
        agent.addComponent<EventLog>().lines = &lines;
        auto& rb = agent.addComponent<Rigidbody2D>();
        rb.bodyType = BodyType::Kinematic;
        agent.addComponent<CircleCollider2D>().radius = 0.2f;  // solid
        // Placed before the first step, so the agent never overlaps the zone at the origin by
        // accident. The two circles meet only within 0.5 + 0.2 = 0.7 of each other.
        agent.transform().setPosition(Vec3{-2, 0, 0});
        for (int i = 1; i <= 40; ++i) {
            // Runs from x = -1.9 to 2 in steps of 0.1: the agent is inside from about step 14 (x =
            // -0.6) to step 26 (x = 0.6), which leaves plenty of steps for the exit to be heard.
            const Vec2 next{-2 + 0.1f * static_cast<float>(i), 0};
            if (c.agentByMovePosition)
                rb.movePosition(next);
            else
                agent.transform().setPosition(next);
            e.step();
        }
        // Counting without frame numbers lets one set of checks serve both ways of moving, even if
        // they are heard in different frames.
        EXPECT_EQ(countOf(lines, "zone enter agent"), 1);
        EXPECT_EQ(countOf(lines, "agent enter zone"), 1);
        EXPECT_EQ(countOf(lines, "zone exit agent"), 1);
        EXPECT_EQ(countOf(lines, "agent exit zone"), 1);
    }
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverMeet) {
    Object& zone = make("zone", {0, 0});
    box(zone, {1, 1}, true);
    Object& wall = make("wall", {0, 0});
    // Fully overlaps the zone, and neither object is given a body here, so the empty list comes
    // from the pairing rule and not from distance.
    box(wall, {1, 1});
    t.step(3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsTest, EventsOfAStepComeEndsFirstThenInTheOrderCollidersEnteredTheWorld) {
    for (const char* name : {"z1", "z2", "z3"}) box(make(name, {0, 0}), {1, 1}, true);
    // Created after z1, z2 and z3, yet its exit must come first. That shows ends precede begins
    // whatever the creation order.
    Object& far = make("far", {10, 0});
    box(far, {1, 1}, true);
    Object& w = make("walker", {10, 0});
    body(w, BodyType::Dynamic);
    circle(w, 0.1f);
    t.step();
    // Drops the begins with "far" from step 1, leaving only the events of step 2 to compare.
    lines.clear();
    w.transform().setPosition(Vec3{0, 0, 0});  // leaves "far", enters the three at once
    t.step();
    EXPECT_EQ(lines, (Lines{"2 far exit walker", "2 walker exit far", "2 z1 enter walker",
                            "2 walker enter z1", "2 z2 enter walker", "2 walker enter z2",
                            "2 z3 enter walker", "2 walker enter z3"}));
}

TEST_F(PhysicsTest, HandlerThatDisablesAnotherTriggerStopsItsPendingBegin) {
    // z1's handler switches z2 off before z2's begin is delivered: z2 is never heard.
    class Closer : public Behaviour<Closer> {
      public:
        // Must be set before the first step, as the handler uses it without a check.
        Collider2D* target = nullptr;
        void onTriggerBegin(Collider2D&) override { target->setEnabled(false); }
    };
    Object& z1 = make("z1", {0, 0});
    box(z1, {1, 1}, true);
    Object& z2 = make("z2", {0, 0});
    auto& second = box(z2, {1, 1}, true);
    z1.addComponent<Closer>().target = &second;
    Object& w = make("walker", {0, 0});
    body(w, BodyType::Dynamic);
    circle(w, 0.1f);
    // The second step shows that z2's dropped begin is not delivered late, and that no exit is
    // heard for a begin that never was.
    t.step(2);
    EXPECT_EQ(lines, (Lines{"1 z1 enter walker", "1 walker enter z1"}));
}

TEST(TriggerBegin, FirstSideSwitchingEitherSideOffLeavesTheSecondSideOutside) {
    // The zone hears the begin first (it entered the world first); its handler hides one of
    // the two, as a pickup hides the hero or itself. The walker must not believe it is inside.
    class Hider : public Behaviour<Hider> {
      public:
        Object* target = nullptr;
        void onTriggerBegin(Collider2D&) override {
            if (target) target->setActive(false);
            // Hides only once. Otherwise the begin that follows setActive(true) below would hide
            // the target again and the walker would never hear its own begin.
            target = nullptr;
        }
    };
    for (const bool hideWalker : {true, false}) {
        SCOPED_TRACE(hideWalker ? "the zone hides the walker" : "the zone hides itself");
        testkit::TestEngine e(0.02f);
        e->addModule(std::make_unique<PhysicsWorld>());
        Lines heard;
        Object& zone = e->createObject("zone");
        zone.addComponent<EventLog>().lines = &heard;
        zone.addComponent<BoxCollider2D>().isTrigger = true;
        auto& hider = zone.addComponent<Hider>();
        Object& w = e->createObject("walker");
        w.addComponent<EventLog>().lines = &heard;
        w.addComponent<Rigidbody2D>();
        w.addComponent<CircleCollider2D>().radius = 0.1f;
        hider.target = hideWalker ? &w : &zone;
        e.step(2);
        // The zone heard a begin, so it is owed an exit, in the same frame because the hiding
        // happens inside the handler. The walker had heard nothing yet, so it gets neither line.
        EXPECT_EQ(heard, (Lines{"1 zone enter walker", "1 zone exit walker"}));
        (hideWalker ? w : zone).setActive(true);
        e.step(2);
        // The list is not cleared, so these counts cover the whole run, including the frame of the
        // hiding.
        EXPECT_EQ(countOf(heard, "walker enter zone"), 1) << "one begin, when it is back";
        EXPECT_EQ(countOf(heard, "walker exit zone"), 0);
    }
}

TEST_F(PhysicsTest, EventsReachTheBodysObjectWhenTheColliderIsOnAChild) {
    Object& zone = make("zone", {0, 0});
    box(zone, {1, 1}, true);
    Object& hero = make("hero", {0, 0});
    body(hero, BodyType::Dynamic);
    Object& feet = make("feet", {0, 0});
    feet.setParent(&hero);
    // The collider sits on "feet" while the body sits on its parent "hero". Both objects hear the
    // zone, but the zone is told of "feet", the object that carries the collider.
    auto& c = circle(feet, 0.1f);
    t.step();
    // Ends the contact within the call, so the exit lines still carry frame 1.
    c.setEnabled(false);
    EXPECT_TRUE(has(lines, "1 hero enter zone"));
    EXPECT_TRUE(has(lines, "1 feet enter zone"));
    EXPECT_TRUE(has(lines, "1 hero exit zone"));
    EXPECT_TRUE(has(lines, "1 zone exit feet"));
}

}  // namespace
}  // namespace physics_test
