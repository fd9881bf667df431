// Collision begin between solid colliders: who hears it and what it says.
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, TwoBodiesMeetingHearOneCollisionEachFacingTheOther) {
    Object& a = make("a", {-1, 0});
    auto& ra = body(a, BodyType::Dynamic);
    auto& ca = circle(a, 0.25f);
    Object& b = make("b", {1, 0});
    auto& rb = body(b, BodyType::Dynamic);
    auto& cb = circle(b, 0.25f);
    ra.setVelocity({2, 0});
    rb.setVelocity({-2, 0});
    t.step(40);  // they meet, bounce or stop, and stay apart or in touch: one begin each

    const auto& ha = a.getComponent<EventLog>()->collisions;
    const auto& hb = b.getComponent<EventLog>()->collisions;
    ASSERT_EQ(ha.size(), 1u);
    ASSERT_EQ(hb.size(), 1u);
    EXPECT_EQ(ha[0].collider, &cb);
    EXPECT_EQ(ha[0].otherCollider, &ca);
    EXPECT_EQ(ha[0].rigidbody, &rb);
    EXPECT_EQ(hb[0].collider, &ca);
    EXPECT_EQ(hb[0].rigidbody, &ra);
    EXPECT_NEAR(ha[0].normal.x, -1, 1e-4);  // from b towards a
    EXPECT_NEAR(hb[0].normal.x, 1, 1e-4);
    EXPECT_NEAR(ha[0].relativeVelocity.x, -4, 1e-3);  // b's velocity minus a's, as they met
    EXPECT_NEAR(hb[0].relativeVelocity.x, 4, 1e-3);
    EXPECT_NEAR(ha[0].point.x, 0, 0.1);
    EXPECT_NEAR(ha[0].point.y, 0, 1e-4);
}

TEST_F(PhysicsTest, BodyStopsAtAStaticWallAndBothHearIt) {
    Object& wall = make("wall", {1, 0});
    box(wall, {0.2f, 4});
    Object& w = make("walker", {0, 0});
    auto& rb = walker(w);
    t.step(30);
    EXPECT_EQ(lines, (std::vector<std::string>{"9 wall hit walker", "9 walker hit wall"}));
    EXPECT_LT(rb.position().x, 0.9f - 0.1f + 0.02f) << "the wall stopped it";
    EXPECT_EQ(w.getComponent<EventLog>()->collisions[0].rigidbody, nullptr);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOneAndBothHearIt) {
    Object& k = make("enemy", {-1, 0});
    auto& kb = body(k, BodyType::Kinematic);
    circle(k, 0.2f);
    Object& h = make("hero", {0, 0});
    body(h, BodyType::Dynamic);
    circle(h, 0.2f);
    kb.setVelocity({2, 0});
    t.step(30);
    EXPECT_EQ(heard("hero hit enemy"), 1);
    EXPECT_EQ(heard("enemy hit hero"), 1);
    EXPECT_GT(h.transform().position().x, 0.5f) << "pushed along";
}

}  // namespace
}  // namespace physics_test
