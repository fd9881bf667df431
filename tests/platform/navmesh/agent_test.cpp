// Agents on the crowd: chasing, run-time speed, the stopped and enabled flags, placement.
#include <cmath>

#include "nav_fixture.h"

namespace navtest {
namespace {

using platform::NavMeshAgent;

// Heads for its target every physics step, as the game's chasers do.
class Chaser : public platform::Behaviour<Chaser> {
  public:
    platform::Ref<Object> target;
    void onPhysicsStep() override {
        // A target that is unset or already removed is skipped, so no new destination is given.
        if (target) getComponent<NavMeshAgent>()->setDestination(target->transform().position());
    }
};

class Agents : public NavFixture {
  protected:
    // The object is placed before the agent is added. The high acceleration reaches speed 3 in
    // 0.06 s (3 / 50), so tests that measure after half a second see full speed.
    NavMeshAgent& makeAgent(Vec2 at, float speed = 3) {
        Object& o = t->createObject("Agent");
        o.transform().setPosition({at.x, at.y, 0});
        auto& agent = o.addComponent<NavMeshAgent>();
        agent.radius = 0.2f;
        agent.speed = speed;
        agent.acceleration = 50;
        return agent;
    }
    // Drops z, as the tests measure on the level plane.
    Vec2 at(const NavMeshAgent& a) const { return a.transform().position().xy(); }
};

TEST_F(Agents, ChaseAMovingTargetAroundAnObstacleAndReachIt) {
    auto& surface = makeGround({12, 8});
    // The wall spans x -0.5 to 0.5 and y -2.5 to 2.5. Agents start at y -1.5 to 1.5 and the hero
    // stays within the same band, so a straight line between them runs into the wall.
    makeBlock({0, 0}, {1, 5}, &surface.object());
    Object& hero = t->createObject("Hero");
    hero.transform().setPosition({4, -1, 0});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        NavMeshAgent& a = makeAgent({-4, -1.5f + 0.6f * static_cast<float>(i)});
        a.object().addComponent<Chaser>().target = &hero;
        agents.push_back(&a);
    }
    // The sine's argument reaches about 5, so the hero goes up to 1.5 near frame 157 and down to
    // -1.5 near frame 471: the path has to be corrected all along.
    for (int frame = 0; frame < 500; ++frame) {
        // The hero walks slowly up and down behind the wall.
        const float y = 1.5f * std::sin(static_cast<float>(frame) * 0.01f);
        hero.transform().setPosition({4, y, 0});
        t.step();
        for (NavMeshAgent* a : agents) {
            const Vec2 p = at(*a);
            // Checked in each frame, because an agent that cut through the wall would look fine at
            // the end. Only the agent's centre is tested, not its radius.
            ASSERT_FALSE(std::fabs(p.x) < 0.5f && std::fabs(p.y) < 2.5f)
                << "frame " << frame << ": an agent walked into the wall at " << p.x << "," << p.y;
        }
    }
    for (NavMeshAgent* a : agents) {
        // Six agents of radius 0.2 cannot share one point, so the limit leaves room for them to
        // crowd around the hero.
        EXPECT_LT(platform::distance(at(*a), hero.transform().position().xy()), 1.2f);
        EXPECT_EQ(a->transform().position().z, 0) << "agents stay on the level plane";
    }
}

TEST_F(Agents, CrowdOfCheapAvoidanceFlowsAroundEachOther) {
    auto& surface = makeGround({12, 8});
    makeBlock({0, 0}, {1, 4}, &surface.object());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 24; ++i) {
        // Four columns 0.5 apart and six rows 0.9 apart: agent 23 starts at (-3.5, 2).
        NavMeshAgent& a = makeAgent(
            {-5 + 0.5f * static_cast<float>(i % 4), -2.5f + 0.9f * static_cast<float>(i / 4)});
        a.avoidanceQuality = platform::AvoidanceQuality::Low;
        a.setDestination({4, 0, 0});
        agents.push_back(&a);
    }
    // They share one destination, so most must settle around it; hence the wide 2.5 limit below.
    t.stepSeconds(8);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(platform::distance(at(*agents[i]), {4, 0}), 2.5f) << i << " is left behind";
        // Starting at i + 1 compares each pair once. Two radii add up to 0.4, so the 0.2 limit
        // allows squeezing but not standing on one another.
        for (size_t j = i + 1; j < agents.size(); ++j)
            EXPECT_GT(platform::distance(at(*agents[i]), at(*agents[j])), 0.2f)
                << i << " and " << j << " overlap";
    }
}

TEST_F(Agents, SpeedChangesTakeEffectAtRunTime) {
    // The trip is 36 units and the test covers about 8.5 of them, so slowing down on arrival
    // cannot disturb the measured speeds.
    makeGround({40, 6});
    NavMeshAgent& a = makeAgent({-18, 0}, 2);
    a.setDestination({18, 0, 0});
    t.stepSeconds(1);
    EXPECT_NEAR(a.velocity().length(), 2, 0.1f);
    // Only the field is written and no destination is set again, so the running agent has to pick
    // the value up by itself: 2 becomes 1, then 4.
    a.speed *= 0.5f;
    t.stepSeconds(0.5);
    EXPECT_NEAR(a.velocity().length(), 1, 0.1f);
    a.speed = a.speed + a.speed + a.speed + a.speed;
    t.stepSeconds(0.5);
    EXPECT_NEAR(a.velocity().length(), 4, 0.15f);
    // Compares ground actually covered with the reported velocity: 4 units in one second.
    const Vec2 before = at(a);
    t.stepSeconds(1);
    EXPECT_NEAR(at(a).x - before.x, 4, 0.2f);
}

TEST_F(Agents, StoppedAgentHoldsItsDestinationAndResumes) {
    makeGround();
    NavMeshAgent& a = makeAgent({-4, 0});
    a.setDestination({4, 0, 0});
    t.stepSeconds(0.5);
    a.setStopped(true);
    // Time to brake before the resting place is noted; taken at once, held could still be on the
    // move.
    t.stepSeconds(0.5);
    const Vec2 held = at(a);
    t.stepSeconds(1);
    EXPECT_LT(platform::distance(at(a), held), 0.01f);
    EXPECT_LT(a.velocity().length(), 0.01f);
    EXPECT_EQ(a.destination(), (Vec3{4, 0, 0}));

    a.setStopped(false);
    // About 1.5 units were covered before the stop. The remaining 6.5 take a little over 2 s at
    // speed 3, so 4 s is ample.
    t.stepSeconds(4);
    EXPECT_LT(platform::distance(at(a), {4, 0}), 0.1f);
}

TEST_F(Agents, DisabledAgentStandsAndLeavesTheCrowd) {
    makeGround();
    NavMeshAgent& a = makeAgent({-4, 0});
    NavMeshAgent& other = makeAgent({-4, 2});
    a.setDestination({4, 0, 0});
    other.setDestination({4, 2, 0});
    t.stepSeconds(0.5);
    a.setEnabled(false);
    const Vec2 held = at(a);
    t.stepSeconds(1);
    // Compared exactly: a disabled agent has no braking distance, unlike a stopped one.
    EXPECT_EQ(at(a), held);
    EXPECT_FALSE(a.isOnNavMesh());
    // The one path left belongs to other.
    EXPECT_EQ(world.agentPaths().size(), 1u);
    // Returns false and warns, yet the point is remembered: once enabled again, the agent ends at
    // (0,0) and not at its earlier (4,0).
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    EXPECT_TRUE(t.log().contains(platform::LogLevel::Warning, "not enabled"));

    a.setEnabled(true);
    t.stepSeconds(4);
    EXPECT_LT(platform::distance(at(a), {0, 0}), 0.1f);
}

TEST_F(Agents, PushedAgentKeepsGoing) {
    makeGround();
    NavMeshAgent& a = makeAgent({-4, 0});
    a.setDestination({4, 0, 0});
    t.stepSeconds(0.5);
    const Vec2 p = at(a);
    a.transform().setPosition({p.x, p.y + 0.3f, 0});  // as a contact push would
    t.step();
    // The crowd takes over the pushed position and does not pull the agent back to its old line.
    EXPECT_NEAR(at(a).y, p.y + 0.3f, 0.1f);
    EXPECT_GT(at(a).x, p.x);
    t.stepSeconds(4);
    EXPECT_LT(platform::distance(at(a), {4, 0}), 0.1f);
}

TEST_F(Agents, StoppingDistanceAndRemainingDistance) {
    makeGround();
    NavMeshAgent& a = makeAgent({-4, 0});
    // Without a destination the distance reads 0, so 0 alone does not mean that the agent has
    // arrived.
    EXPECT_EQ(a.remainingDistance(), 0);
    a.stoppingDistance = 1;
    a.setDestination({4, 0, 0});
    t.stepSeconds(0.5);
    const float early = a.remainingDistance();
    // Half a second at speed 3 covers about 1.5 of the 8 units.
    EXPECT_GT(early, 5);
    EXPECT_LT(early, 8);
    t.stepSeconds(5);
    EXPECT_NEAR(at(a).x, 3, 0.15f) << "it stops one unit short";
    EXPECT_LT(a.velocity().length(), 0.05f);
}

TEST_F(Agents, CopiesStartWhereTheyArePlacedAndWarpSnapsToTheMesh) {
    auto& surface = makeGround();
    makeBlock({0, 0}, {2, 2}, &surface.object());
    Object& tmpl = t->createTemplate("Enemy");
    tmpl.addComponent<NavMeshAgent>().radius = 0.2f;
    Object& copy = t->instantiate(tmpl, {3, 1, 0}, {});
    t.step();
    auto* agent = copy.getComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    // The crowd starts the copy at the point given to instantiate(), with no jump from the
    // template's own place.
    EXPECT_LT(platform::distance(at(*agent), {3, 1}), 0.01f);

    // The point lies inside the block, 0.5 from its right side at x = 1 and 0.8 from its top, so
    // the nearest free point is to the right, with some clearance from the side.
    EXPECT_TRUE(agent->warp({0.5f, 0.2f, 0}));
    EXPECT_GE(at(*agent).x, 1.1f) << "placed on the nearest walkable point";
    // Moving the object by hand carries the agent along.
    copy.transform().setPosition({-3, -1, 0});
    t.step();
    EXPECT_LT(platform::distance(at(*agent), {-3, -1}), 0.01f);
}

}  // namespace
}  // namespace navtest
