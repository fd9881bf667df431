// Rigid bodies: impulses, velocity, movePosition, following the object, fields at run time.
#include "physics_fixture.h"
#include "platform/core/registry.h"

namespace physics_test {
namespace {

// Velocity is read before any step, so the impulse has to show up immediately. With mass 2 and
// impulse (4, -2) the body gains (2, -1), and one 0.02 step then carries it to x = 0.04.
TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMassAtOnce) {
    struct Case {
        float mass;
        Vec2 start, impulse;
    };
    for (const Case& c :
         {Case{1, {0, 0}, {10, 0}}, Case{2, {0, 0}, {4, -2}}, Case{0.25f, {1, 1}, {0.5f, 0.5f}}}) {
        Object& o = make("arrow", {0, 0});
        auto& rb = body(o, BodyType::Dynamic);
        rb.mass = c.mass;
        circle(o, 0.1f, true);
        rb.setVelocity(c.start);
        rb.addImpulse(c.impulse);
        const Vec2 expected = c.start + c.impulse / c.mass;
        EXPECT_NEAR(rb.velocity().x, expected.x, 1e-5);
        EXPECT_NEAR(rb.velocity().y, expected.y, 1e-5);
        t.step();
        EXPECT_NEAR(o.transform().position().x, expected.x * 0.02f, 1e-4) << "flies on";
        // Every case starts its arrow at the origin, so the old one is removed and a step is run
        // before the next is made.
        t->remove(o);
        t.step();
    }
}

TEST_F(PhysicsTest, ImpulseBeforeTheBodyExistsStillCounts) {
    // A template copy is launched in the same call that creates it; so is an object made
    // with its body component disabled.
    Object& o = make("arrow", {0, 0});
    // The component is added directly rather than through body(), since it must be disabled before
    // the impulse arrives. The impulse has to be kept until the component is enabled again: 4 / 2
    // gives a velocity of 2.
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setEnabled(false);
    rb.mass = 2;
    rb.addImpulse({4, 0});
    rb.setEnabled(true);
    t.step();
    EXPECT_NEAR(rb.velocity().x, 2, 1e-5);
}

// No step runs between the impulse and the check, so the impulse must be dropped when it is given,
// not cleared later by the solver.
TEST_F(PhysicsTest, KinematicAndStaticBodiesIgnoreImpulses) {
    for (BodyType type : {BodyType::Kinematic, BodyType::Static}) {
        Object& o = make("k", {0, 0});
        auto& rb = body(o, type);
        rb.addImpulse({5, 5});
        EXPECT_EQ(rb.velocity(), Vec2{});
    }
}

// All three body types must obey movePosition, static ones included. The zero velocity check makes
// sure that the speed needed to cover the distance in one step does not remain on the body
// afterwards.
TEST_F(PhysicsTest, MovePositionIsReachedWithinOneStepAndLeavesVelocityAlone) {
    for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static}) {
        Object& o = make("mover", {1, 1});
        auto& rb = body(o, type);
        circle(o, 0.2f);
        t.step();
        rb.movePosition({1.3f, 0.8f});
        t.step();
        EXPECT_NEAR(rb.position().x, 1.3f, 1e-4);
        EXPECT_NEAR(rb.position().y, 0.8f, 1e-4);
        EXPECT_NEAR(o.transform().position().x, 1.3f, 1e-4) << "written back to the object";
        EXPECT_EQ(rb.velocity(), Vec2{});
        t.step();
        EXPECT_NEAR(rb.position().x, 1.3f, 1e-4) << "and it stays there";
        rb.movePosition({20, 0});  // beyond the solver's reach in one step
        t.step();
        EXPECT_NEAR(rb.position().x, 20, 1e-4);
        t->remove(o);
        t.step();
    }
}

// The wall spans x from 0.4 to 0.6 and the circle has radius 0.2, so the centre should halt near
// 0.2. The limit of 0.25 leaves 0.05 of slack, while the last requested target is x = 1.
TEST_F(PhysicsTest, MovePositionIsStoppedByAWallForADynamicBody) {
    Object& wall = make("wall", {0.5f, 0});
    box(wall, {0.2f, 2});
    Object& o = make("hero", {0, 0});
    auto& rb = body(o, BodyType::Dynamic);
    circle(o, 0.2f);
    t.step();
    for (int i = 1; i <= 20; ++i) {
        rb.movePosition({0.05f * static_cast<float>(i), 0});
        t.step();
    }
    EXPECT_LT(rb.position().x, 0.4f - 0.2f + 0.05f);
    // The body goes on pushing towards the wall after the first touch, yet a contact that lasts
    // must be announced once only.
    EXPECT_EQ(heard("hero hit wall"), 1);
}

TEST_F(PhysicsTest, BodyFollowsItsObjectWhenCodeMovesOrTurnsIt) {
    Object& o = make("o", {0, 0});
    auto& rb = body(o, BodyType::Dynamic);
    rb.fixedRotation = false;
    box(o, {1, 1});
    t.step();
    o.transform().setPosition(Vec3{3, -2, 5});
    o.transform().setRotationZ(30);
    t.step();
    EXPECT_NEAR(rb.position().x, 3, 1e-5);
    EXPECT_NEAR(rb.position().y, -2, 1e-5);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3);
    EXPECT_NEAR(o.transform().position().z, 5, 1e-6) << "depth stays";
    // The unit box is now centred on (3, -2). Turned by 30 degrees it reaches about 0.58 along x
    // from its centre, so 3.45 is inside, while a shape left behind at the origin would be missed.
    EXPECT_EQ(world->overlapPoint({3.45f, -2}).size(), 1u) << "its shape went with it";
}

// Only the parent's transform is changed. The child's local position stays the same, so the body
// has to notice that its world position moved with the parent.
TEST_F(PhysicsTest, ChildBodyOfAMovingParentFollowsTheParent) {
    Object& parent = t->createObject("parent");
    Object& child = make("child", {0, 0});
    child.setParent(&parent);
    auto& rb = body(child, BodyType::Kinematic);
    t.step();
    parent.transform().setPosition(Vec3{2, 0, 0});
    t.step();
    EXPECT_NEAR(rb.position().x, 2, 1e-5);
}

TEST_F(PhysicsTest, FieldChangesTakeEffect) {
    Object& o = make("o", {0, 0});
    auto& rb = body(o, BodyType::Dynamic);
    circle(o, 0.1f);
    // Ten steps make 0.2 seconds, and a drag of 5 decays the speed to roughly exp(-1), about 0.37,
    // which is below the 0.5 limit.
    rb.linearDrag = 5;
    rb.setVelocity({1, 0});
    t.step(10);
    EXPECT_LT(rb.velocity().x, 0.5f) << "drag";
    rb.linearDrag = 0;
    // Some velocity is still left at this point. Turning the body static must discard it, so the
    // position can be compared exactly afterwards.
    rb.bodyType = BodyType::Static;
    t.step();
    EXPECT_EQ(rb.velocity(), Vec2{});
    const float x = o.transform().position().x;
    t.step(5);
    EXPECT_EQ(o.transform().position().x, x) << "a static body stays";
}

// Both bodies feel the same world gravity and differ only in gravityScale. In 0.2 seconds b falls
// about 0.5 * 10 * 0.04 = 0.2, well past the -0.1 limit, while a must not move at all.
TEST_F(PhysicsTest, GravityScaleIsZeroByDefault) {
    world->setGravity({0, -10});
    Object& a = make("a", {0, 0});
    body(a, BodyType::Dynamic);
    Object& b = make("b", {5, 0});
    body(b, BodyType::Dynamic).gravityScale = 1;
    t.step(10);
    EXPECT_EQ(a.transform().position().y, 0);
    EXPECT_LT(b.transform().position().y, -0.1f);
}

// Uses TEST rather than the fixture, so the engine has no PhysicsWorld module. The velocity is
// stored and can be read back, but neither it nor movePosition may move the object.
TEST(PhysicsWithoutWorld, ComponentsDoNothingAndKeepTheirValues) {
    testkit::TestEngine t(0.02f);
    Object& o = t->createObject("o");
    auto& rb = o.addComponent<Rigidbody2D>();
    auto& c = o.addComponent<CircleCollider2D>();
    rb.setVelocity({1, 2});
    rb.movePosition({5, 5});
    t.step(3);
    EXPECT_EQ(rb.velocity(), (Vec2{1, 2}));
    EXPECT_EQ(o.transform().position(), Vec3{});
    EXPECT_FALSE(c.inWorld());
    // The radius is left at its default and the object is unscaled, so a width of 1 means a
    // default radius of 0.5. Bounds are worked out without a world.
    EXPECT_EQ(c.bounds().size().x, 1.0f) << "queries still work";
    t->remove(o);
    t.step();
}

// The wall spans x from 0.975 to 1.025 and the bullet is 0.1 wide. At 1.8 units per step a
// discrete body is at 0 before one step and at 1.8 after it, so it never overlaps the wall at a
// step's end.
TEST_F(PhysicsTest, ContinuousBodyDoesNotTunnelThroughAThinWall) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        Object& wall = make("wall", {1, 0});
        box(wall, {0.05f, 4});
        Object& o = make("bullet", {0, 0});
        auto& rb = body(o, BodyType::Dynamic);
        rb.continuous = continuous;
        circle(o, 0.05f);
        rb.setVelocity({90, 0});  // 1.8 units per step
        t.step(3);
        // Checks both directions: the continuous body must end in front of the wall, and the
        // discrete one must end beyond it.
        EXPECT_EQ(o.transform().position().x < 1, continuous);
        // Both objects have to go before the second round, or it would run against the first
        // round's wall as well.
        t->remove(wall);
        t->remove(o);
        t.step();
    }
}

TEST_F(PhysicsTest, TemplateCopiesCarryTheirPhysicsFieldsAndJoinTheWorld) {
    Object& arrow = t->createTemplate("Arrow");
    auto& rb = arrow.addComponent<Rigidbody2D>();
    rb.mass = 0.5f;
    rb.bodyType = BodyType::Kinematic;
    auto& shape = arrow.addComponent<PolygonCollider2D>();
    shape.paths = {{{0, 0}, {1, 0}, {0, 1}}};
    shape.isTrigger = true;
    shape.offset = {0.25f, 0};
    t.step();
    EXPECT_EQ(world->colliderCount(), 0u) << "templates stay out of the world";
    // No step follows the instantiate call, so the copy's collider must join the world during it.
    // The copy must also be attached to its own body, not to the template's, as the last check
    // shows.
    Object& copy = t->instantiate(arrow, Vec3{5, 0, 0}, Quat{});
    auto* copied = copy.getComponent<PolygonCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->paths, shape.paths);
    EXPECT_TRUE(copied->isTrigger);
    EXPECT_EQ(copied->offset, shape.offset);
    EXPECT_EQ(copy.getComponent<Rigidbody2D>()->mass, 0.5f);
    EXPECT_EQ(copy.getComponent<Rigidbody2D>()->bodyType, BodyType::Kinematic);
    EXPECT_TRUE(copied->inWorld());
    EXPECT_EQ(copied->attachedRigidbody(), copy.getComponent<Rigidbody2D>());
}

TEST(PhysicsRegistry, ComponentsAreRegisteredByName) {
    for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D",
                             "PolygonCollider2D", "CompositeCollider2D"}) {
        const ClassInfo* info = ComponentRegistry::instance().find(name);
        ASSERT_NE(info, nullptr) << name;
        // Rigidbody2D is probed for "mass" and the collider types for "isTrigger", so each
        // registration must expose its fields as well as its name.
        EXPECT_NE(info->fields.find(std::string_view(name) == "Rigidbody2D" ? "mass" : "isTrigger"),
                  nullptr);
    }
}

}  // namespace
}  // namespace physics_test
