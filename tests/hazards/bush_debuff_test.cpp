// The slowing bush: 0.6 of the speed per bush the hero stands in, all of it back on leaving,
// and back too when a bush vanishes around the hero.
#include "hazards/bush_debuff.h"

#include <gtest/gtest.h>

#include "hero/player_movement.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

class BushTest : public ::testing::Test {
  protected:
    // The hero gets a kinematic body, so place() alone moves it. It is parked at x = -5, clear of
    // the bushes the tests build, before a test body starts.
    BushTest() : t(0.02f) {
        t->addModule(std::make_unique<PhysicsWorld>());
        Object& o = t->createObject("Hero");
        o.setTag("Player");
        o.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        o.addComponent<CircleCollider2D>().radius = 0.2f;
        hero = &o.addComponent<PlayerMovement>();
        hero->BASE_MOVEMENT = 2;
        place(-5);
    }
    /// A 2 x 2 bush centred at (x, 0).
    Object& bush(float x) {
        Object& o = t->createObject("Bush");
        o.transform().setPosition({x, 0, 0});
        auto& box = o.addComponent<BoxCollider2D>();
        box.size = {2, 2};
        box.isTrigger = true;
        o.addComponent<BushDebuff>();
        return o;
    }
    // Moves through the body rather than the transform, then runs two steps so the move and the
    // trigger events it causes are done before the speed is read.
    void place(float x) {
        hero->object().getComponent<Rigidbody2D>()->movePosition({x, 0});
        t.step(2);
    }
    float speed() const { return hero->BASE_MOVEMENT; }

    testkit::TestEngine t;
    PlayerMovement* hero = nullptr;
};

TEST_F(BushTest, TwoBushesSlowTo036AndLeavingRestoresInAnyOrder) {
    // Bushes at 0 and 1 overlap over [0, 1]; the hero leaves by either side.
    for (float exit : {-3.0f, 4.0f}) {
        SCOPED_TRACE(exit);
        // The engine is shared by both rounds, so the speed is reset here and the bushes are
        // removed at the end. Otherwise a failed first round would spoil the second.
        hero->BASE_MOVEMENT = 2;
        Object& a = bush(0);
        Object& b = bush(1);
        t.step();
        // The bushes span [-1, 1] and [0, 2], so at 0.5 the hero is in both: 2 * 0.6 * 0.6 = 0.72.
        place(0.5f);
        EXPECT_NEAR(speed(), 2 * 0.36f, 1e-5f);
        // With a radius of 0.2 the hero covers [-0.8, -0.4] or [1.4, 1.8], so it touches just the
        // first or just the second bush.
        place(exit < 0 ? -0.6f : 1.6f);  // in one bush only
        EXPECT_NEAR(speed(), 2 * 0.6f, 1e-5f);
        place(exit);
        EXPECT_NEAR(speed(), 2, 1e-5f);
        t->remove(a);
        t->remove(b);
        t.step();
    }
}

TEST_F(BushTest, ABushThatVanishesAroundTheHeroGivesTheSpeedBack) {
    bush(0);
    t.step();
    place(0);
    EXPECT_NEAR(speed(), 1.2f, 1e-5f);
    // With the three steps before it, this puts the bush at about 5.86 s, just short of its end.
    // The next 0.3 s carry it past 6 s while the hero stands still.
    t.stepSeconds(5.8);
    EXPECT_TRUE(t->find("Bush")) << "lives 6 s";
    EXPECT_NEAR(speed(), 1.2f, 1e-5f);
    t.stepSeconds(0.3);
    EXPECT_FALSE(t->find("Bush"));
    EXPECT_NEAR(speed(), 2, 1e-5f);
}

TEST_F(BushTest, OnlyTheHeroIsSlowed) {
    // The wolf has the same body and collider as the hero but neither the tag nor a
    // PlayerMovement. The hero waits at -5, so a changed speed could come only from the wolf.
    Object& wolf = t->createObject("Wolf");
    wolf.transform().setPosition({0, 0, 0});
    wolf.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    wolf.addComponent<CircleCollider2D>().radius = 0.2f;
    bush(0);
    t.step(3);
    EXPECT_FLOAT_EQ(speed(), 2);
}

}  // namespace
