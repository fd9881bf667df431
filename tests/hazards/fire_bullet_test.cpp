// The fire projectile: burns the first enemy it meets, kills as an arrow does, and stops at
// walls but not at the hero.
#include "hazards/fire_bullet.h"

#include <gtest/gtest.h>

#include "enemies/mob_manager.h"
#include "enemies/mummy_walk.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

class FireBulletTest : public ::testing::Test {
  protected:
    FireBulletTest() : t(0.02f) { t->addModule(std::make_unique<PhysicsWorld>()); }

    /// A shot at (-2, 0) flying right at 5 units per second.
    Object& shot(int damage = 1, float lifeTime = 3) {
        // The template shares its name with the shots. shotAlive() relies on find() passing over
        // templates, or it would stay true after the shot is gone.
        Object& tpl = t->createTemplate("FireShot");
        tpl.addComponent<Rigidbody2D>();
        tpl.addComponent<CircleCollider2D>().radius = 0.1f;
        tpl.getComponent<CircleCollider2D>()->isTrigger = true;
        auto& b = tpl.addComponent<FireBullet>();
        b.damage = damage;
        b.lifeTime = lifeTime;
        Object& s = t->instantiate(tpl, Vec3{-2, 0, 0}, Quat{});
        // The velocity is set directly, so the mass plays no part. The shot's front edge meets a
        // box at x = 0 after (2 - 0.25 - 0.1) / 5 = 0.33 s, well inside the 0.6 s most tests run.
        s.getComponent<Rigidbody2D>()->setVelocity({5, 0});
        return s;
    }
    /// A solid body in the shot's way at x = `x`.
    Object& obstacle(const char* name, const char* tag, float x = 0) {
        Object& o = t->createObject(name);
        o.setTag(tag);
        o.transform().setPosition({x, 0, 0});
        // The box reaches 0.25 to each side of x and is 2 high, so a shot along y = 0 cannot miss
        // it.
        o.addComponent<BoxCollider2D>().size = {0.5f, 2};
        return o;
    }
    UnitEnemy& enemy(int hp, float x = 0) {
        Object& o = obstacle("Enemy", "Enemy", x);
        o.addComponent<MobManager>();
        auto& unit = o.addComponent<UnitEnemy>();
        unit.currentHP = hp;
        return unit;
    }
    bool shotAlive() { return t->find("FireShot") != nullptr; }

    testkit::TestEngine t;
};

// Damage equal to the health is already a kill: 2 - 2 = 0. The unit is read through a plain
// reference, so the enemy must still exist at 0.6 s, about 0.27 s after the hit.
TEST_F(FireBulletTest, AKillStartsTheEnemysDeath) {
    shot(2);
    auto& unit = enemy(2);
    t.stepSeconds(0.6);
    EXPECT_FALSE(shotAlive());
    EXPECT_EQ(unit.currentHP, 0);
    EXPECT_EQ(unit.object().tag(), "Dead");
}

TEST_F(FireBulletTest, AKillFinishesABossByItsOwnDeath) {
    shot(2);
    Object& boss = obstacle("SandGiant", "Enemy");
    auto& unit = boss.addComponent<UnitBoss>();
    unit.currentHP = 2;
    unit.isBoss = true;
    // A Ref turns false once its object is removed, whereas the plain references above must not be
    // used after that.
    Ref<Object> alive = boss;
    t.stepSeconds(0.6);
    EXPECT_FALSE(alive);
}

TEST_F(FireBulletTest, AKillTakesAMummyItsLastStep) {
    shot(2);
    Object& mummy = obstacle("Mummy", "Enemy");
    auto& unit = mummy.addComponent<UnitBoss>();
    unit.currentHP = 2;
    unit.isBoss = false;  // a summon: no death of its own
    mummy.addComponent<MummyWalk>();
    // The loop stops at the step in which the mummy dies, so the waits below count from the death:
    // still there after 0.5 s, gone after 0.6 s. The limit of 1 s of game time keeps a mummy that
    // never dies from hanging the test.
    Ref<Object> alive = mummy;
    while (alive && !alive->compareTag("Dead") && t->time().time < 1) t.step();
    ASSERT_TRUE(alive);
    EXPECT_TRUE(alive->compareTag("Dead"));
    t.stepSeconds(0.5);
    EXPECT_TRUE(alive);
    t.stepSeconds(0.1);  // removed 0.55 s after its death
    EXPECT_FALSE(alive);
}

// The shot is spent on the first enemy even when it leaves health behind: 3 - 1 = 2, and the tag
// stays as it was.
TEST_F(FireBulletTest, AHitThatDoesNotKillOnlyHurts) {
    shot(1);
    auto& unit = enemy(3);
    t.stepSeconds(0.6);
    EXPECT_FALSE(shotAlive());
    EXPECT_EQ(unit.currentHP, 2);
    EXPECT_EQ(unit.object().tag(), "Enemy");
}

TEST_F(FireBulletTest, PassesThroughTheHeroAndStopsAtAWall) {
    shot();
    obstacle("Hero", "Player", -1);
    obstacle("Wall", "Untagged", 1);
    // After 0.3 s the shot's centre is at -0.5, beyond the hero's box, which ends at -0.75. It
    // reaches the wall's face at 0.75 after about 0.53 s, so the second check, at 0.7 s, finds it
    // gone.
    t.stepSeconds(0.3);
    EXPECT_TRUE(shotAlive()) << "past the hero";
    t.stepSeconds(0.4);
    EXPECT_FALSE(shotAlive()) << "at the wall";
}

TEST_F(FireBulletTest, BurnsOutAfterItsLifeTime) {
    // Nothing stands in the way, so only the lifetime of 0.5 s can end this shot. The checks at
    // 0.4 s and 0.6 s lie on either side of it.
    shot(1, 0.5f);
    t.stepSeconds(0.4);
    EXPECT_TRUE(shotAlive());
    t.stepSeconds(0.2);
    EXPECT_FALSE(shotAlive());
}

}  // namespace
