// The fire elemental ally: it hunts the nearest enemy, shoots within reach at its own rate,
// sleeps on request, and leaves at the main menu.
#include "hazards/fire_elem_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "hazards/fire_bullet.h"
#include "platform/core/engine.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

class FireElemTest : public ::testing::Test {
  protected:
    // The ground surface is what the agent walks on, so it is set up together with the navigation
    // world before an elemental exists.
    FireElemTest() : t(0.02f) {
        t->addModule(std::make_unique<PhysicsWorld>());
        NavigationWorld::install(t.engine());
        t->createObject("Ground").addComponent<NavigationSurface>().size = {16, 10};
        Object& shot = t->createTemplate("FireShot");
        // The mass of 2 halves the impulse: a push of 10 gives a speed of 5, which the aiming test
        // checks.
        shot.addComponent<Rigidbody2D>().mass = 2;
        shot.addComponent<CircleCollider2D>().isTrigger = true;
        // A life of 10 s outlasts the tests, so no shot burns out and shots() can stand for the
        // number fired.
        shot.addComponent<FireBullet>().lifeTime = 10;
        bullet = {Ref<Object>(shot)};
    }

    /// An elemental at the origin; without `moving` it has no agent and stays put.
    FireElemMove& elemental(bool moving, float fireRate = 0.5f) {
        // Without an agent the distance to the enemy stays fixed, so the shooting tests know for
        // sure whether it is in reach.
        Object& o = t->createObject("FireElem");
        auto& elem = o.addComponent<FireElemMove>();
        if (moving) elem.agent = o.addComponent<NavMeshAgent>();
        elem.anim = o.addComponent<Animator>();
        elem.fireBullet = bullet;
        elem.fireRate = fireRate;
        return elem;
    }
    Object& enemy(Vec2 at, const char* name = "Enemy") {
        Object& e = t->createObject(name);
        e.setTag("Enemy");
        e.transform().setPosition(at);
        return e;
    }
    // Finds the shots by name among the live objects; the template of the same name is not
    // expected among them. The pointers do not own the shots, so fetch them anew after stepping.
    std::vector<Object*> shots() {
        std::vector<Object*> out;
        for (const auto& o : t->objects())
            if (o->name() == "FireShot") out.push_back(o.get());
        return out;
    }

    testkit::TestEngine t;
    TemplateRef bullet;
};

TEST_F(FireElemTest, RunsToTheNearerEnemyAndTurnsToTheOtherWhenItDies) {
    auto& elem = elemental(true);
    Object& near = enemy({3, 0});
    Object& far = enemy({0, -5});
    // The distances are 3 and 5, so the nearer enemy is the first target.
    t.step(3);
    auto* agent = elem.agent.get();
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->destination(), near.transform().position());
    EXPECT_EQ(elem.anim->GetFloat("Speed"), 1);
    EXPECT_GT(elem.anim->GetFloat("Horizontal"), 0.99f);

    // Changing the tag is enough to drop an enemy from the hunt; the object itself stays in the
    // scene.
    near.setTag("Dead");
    t.step(2);
    EXPECT_EQ(agent->destination(), far.transform().position());
    // The elemental has already run a little to the right, so the way to (0, -5) leans slightly
    // left. The wide tolerance allows for that.
    EXPECT_NEAR(elem.anim->GetFloat("Horizontal"), 0, 0.2f);

    far.setTag("Dead");
    t.step(2);
    EXPECT_TRUE(agent->isStopped()) << "no enemy: it stops where it is";
    EXPECT_EQ(elem.anim->GetFloat("Speed"), 0);
}

TEST_F(FireElemTest, ShootsOnlyWithinOneUnit) {
    struct Case {
        Vec2 at;
        bool shot;
    };
    // The reach includes exactly 1, and 1.01 is already outside. An enemy on the same spot gives
    // no direction to shoot in, so neither the shot nor the attack pose is expected.
    for (Case c : {Case{{1, 0}, true}, Case{{1.01f, 0}, false}, Case{{0, 0}, false}}) {
        // A new engine for each case keeps one case's shot out of the next. This template has no
        // body, so firing must also work when there is nothing to push.
        testkit::TestEngine local(0.02f);
        Object& o = local->createObject("FireElem");
        auto& elem = o.addComponent<FireElemMove>();
        elem.anim = o.addComponent<Animator>();
        Object& shot = local->createTemplate("FireShot");
        elem.fireBullet = {Ref<Object>(shot)};
        Object& e = local->createObject("Enemy");
        e.setTag("Enemy");
        e.transform().setPosition(c.at);
        local.step(2);
        EXPECT_EQ(local->find("FireShot") != nullptr, c.shot) << c.at.x;
        EXPECT_EQ(elem.anim->GetBool("Attack"), c.shot) << c.at.x;
    }
}

TEST_F(FireElemTest, AShotIsTurnedAndPushedTowardsTheTarget) {
    auto& elem = elemental(false);
    enemy({0, 0.8f});
    t.step(2);
    ASSERT_EQ(shots().size(), 1u);
    Object& shot = *shots().front();
    EXPECT_NEAR(shot.transform().rotationZ(), 90, 1e-3f);
    const Vec2 v = shot.getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, 5, 1e-4f) << "impulse 10 on a mass of 2";
    // The target is straight up, so the horizontal part of the aim is exactly 0.
    EXPECT_EQ(elem.anim->GetFloat("HorizontalAttack"), 0);
    EXPECT_TRUE(elem.anim->GetBool("Attack"));
}

TEST_F(FireElemTest, ShotsLeaveStrictlyLaterThanTheRate) {
    elemental(false, 0.5f);
    enemy({0.5f, 0});
    std::vector<double> times;
    size_t seen = 0;
    while (t->time().time < 2.05) {
        t.step();
        const size_t n = shots().size();
        if (n > seen) times.push_back(t->time().time);
        // Shots never disappear here, so n is at least seen. Should one vanish, the unsigned
        // difference would wrap to a huge number and fail this check.
        EXPECT_LE(n - seen, 1u);
        seen = n;
    }
    // At 0.02 s a step, 25 steps make exactly 0.5 s, which is not yet later than the rate, so a
    // shot leaves every 26 steps: at about 0.02, 0.54, 1.06 and 1.58 s. Shooting at exactly 0.5 s
    // would fit a fifth in before 2.05 s.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], 0.5);
        EXPECT_LT(times[i] - times[i - 1], 0.5 + 0.021);
    }
}

TEST_F(FireElemTest, WithTheTimeStoppedAZeroRateShootsNoMore) {
    elemental(false, 0);
    enemy({0.5f, 0});
    t.step(3);
    const size_t shot = shots().size();
    ASSERT_GT(shot, 0u);
    // Frames go on but the game time stands, so no moment is later than the last shot, and even a
    // rate of 0 is never due.
    t->setTimeScale(0);
    t.step(10);
    EXPECT_EQ(shots().size(), shot);
}

TEST_F(FireElemTest, SleepingItStandsAndHoldsFireAndWakesReady) {
    auto& elem = elemental(true, 0.5f);
    enemy({0.6f, 0});
    // The flag is set first and PlayingAnimSleep() called after it; the animator's bool is
    // expected to match the flag both here and on waking.
    elem.isSleep = true;
    elem.PlayingAnimSleep();
    // The enemy at 0.6 is within reach and 1 s is twice the rate, so only sleep can explain the
    // lack of shots.
    t.stepSeconds(1);
    EXPECT_TRUE(elem.anim->GetBool("isSleep"));
    EXPECT_TRUE(elem.agent->isStopped());
    EXPECT_EQ(elem.anim->GetFloat("Speed"), 0);
    EXPECT_TRUE(shots().empty());
    EXPECT_NEAR(elem.transform().position().x, 0, 1e-3f);

    elem.isSleep = false;
    elem.PlayingAnimSleep();
    EXPECT_FALSE(elem.anim->GetBool("isSleep"));
    t.step();
    EXPECT_EQ(shots().size(), 1u) << "the shot clock ran on while it slept";
}

TEST_F(FireElemTest, TheMainMenuSendsItAwayOtherScenesKeepIt) {
    // Both scenes are built empty, so an elemental found after a load is the old one carried over,
    // not one the scene made.
    t->scenes().set(0, "Menu", [](Engine&) {});
    t->scenes().set(7, "Dungeon", [](Engine&) {});
    elemental(true);
    t.step();
    t->loadScene(7);
    t.step();
    EXPECT_NE(t->find("FireElem"), nullptr);
    t->loadScene(0);
    t.step();
    EXPECT_EQ(t->find("FireElem"), nullptr);
}

}  // namespace
