#include "enemies/mob_manager.h"
#include "enemies/mummy_walk.h"
#include "hero_rig.h"
#include "platform/physics/box_collider2d.h"

namespace hero_test {
namespace {

class ArrowTest : public HeroTest {
  protected:
    ArrowTest() { makeArrow(); }

    /// An arrow with `damage` at `from`, flying right at 10 units per second.
    Object& shoot(int damage, Vec3 from = {-2, 0, 0}) {
        Object& a = t->instantiate(*arrowTemplate, from, Quat{});
        a.getComponent<BulletShot>()->_damage = damage;
        a.getComponent<Rigidbody2D>()->addImpulse({20, 0});
        return a;
    }
    /// A thing the arrow can meet at `at`, with a box that an arrow passes in a few steps.
    Object& thing(const std::string& name, Vec3 at) {
        Object& o = t->createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        return o;
    }
    UnitEnemy& enemy(const std::string& name, Vec3 at, int hp) {
        Object& o = thing(name, at);
        o.setTag("Enemy");
        auto& u = o.addComponent<UnitEnemy>();
        u.currentHP = hp;
        o.addComponent<MobManager>();
        return u;
    }
    UnitBoss& boss(const std::string& name, Vec3 at, int hp, bool isBoss) {
        Object& o = thing(name, at);
        o.setTag("Enemy");
        auto& u = o.addComponent<UnitBoss>();
        u.currentHP = hp;
        u.isBoss = isBoss;
        if (!isBoss) o.addComponent<MummyWalk>();
        return u;
    }
};

TEST_F(ArrowTest, AnOverkillFliesOnWithTheDamageLeftAndAnExactKillEndsIt) {
    UnitEnemy& first = enemy("first", {0, 0, 0}, 1);
    UnitEnemy& second = enemy("second", {2, 0, 0}, 2);
    Object& arrow = shoot(3);
    BulletShot& bullet = *arrow.getComponent<BulletShot>();
    Ref<Object> firstObject = first.object();

    t.step(12);  // through the first enemy only
    EXPECT_EQ(first.object().tag(), "Dead");
    EXPECT_EQ(first.currentHP, -2);
    EXPECT_EQ(bullet._damage, 2);
    EXPECT_FALSE(arrow.removalRequested());

    t.step(12);  // the second one
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(second.currentHP, 0);
    EXPECT_EQ(second.object().tag(), "Dead");

    t.stepSeconds(0.6);  // the dead are removed 0.55 s after their death
    EXPECT_FALSE(firstObject);
}

TEST_F(ArrowTest, AHitThatDoesNotKillEndsTheArrow) {
    struct Case {
        int damage;
        int hpAfter;
    };
    const Case cases[] = {{1, 2}, {0, 3}, {-1, 4}};  // weak, harmless, and a healing arrow
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        HeroRig rig;
        rig.makeArrow();
        Object& victim = rig.t->createObject("victim");
        victim.setTag("Enemy");
        victim.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        auto& unit = victim.addComponent<UnitEnemy>();
        unit.currentHP = 3;
        victim.addComponent<MobManager>();
        Object& a = rig.t->instantiate(*rig.arrowTemplate, {-2, 0, 0}, Quat{});
        a.getComponent<BulletShot>()->_damage = c.damage;
        a.getComponent<Rigidbody2D>()->addImpulse({20, 0});
        rig.t.step(24);
        EXPECT_EQ(unit.currentHP, c.hpAfter);
        EXPECT_EQ(victim.tag(), "Enemy");
        EXPECT_EQ(rig.arrows(), 0);
    }
}

TEST_F(ArrowTest, AnyOtherColliderEndsTheArrowAndHurtsNothing) {
    thing("wall", {0, 0, 0});
    shoot(3);
    t.step(12);
    EXPECT_EQ(arrows(), 0);
    EXPECT_NE(t->find("wall"), nullptr);
}

TEST_F(ArrowTest, BossTypeUnitsTakeTheSameRules) {
    UnitBoss& mummy = boss("Mummy", {0, 0, 0}, 1, false);
    Ref<UnitBoss> giant = boss("SandGiant", {2, 0, 0}, 1, true);
    Object& arrow = shoot(3);
    t.step(24);
    EXPECT_EQ(mummy.object().tag(), "Dead");  // a summon dies through its own sequence
    EXPECT_FALSE(giant);                      // a real boss removes itself
    EXPECT_EQ(arrow.getComponent<BulletShot>()->_damage, 1);
    EXPECT_EQ(arrows(), 1);  // still flying after two overkills
}

}  // namespace
}  // namespace hero_test
