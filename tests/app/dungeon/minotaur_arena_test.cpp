// The shipped Minotaur arena: the hero's entry, the boss and its pieces as the fight needs
// them, and a boar's touch that sends the hero away without taking the boss with it.
#include <gtest/gtest.h>

#include "app/dungeon/shipped_level.h"
#include "bosses/fill_amount_boss.h"
#include "bosses/minotaur/minotaur_controller.h"
#include "enemies/mob_manager.h"
#include "hero/boss_stage.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using namespace platform;
using dungeon_test::ShippedLevel;

// Loads the boss scene afresh in each test. The first test reads how the boss, its controller's
// templates and its health bar are connected; the others use those same objects in play, by
// copying a template into the scene or moving the hero onto the boss, then run frames and check
// the result. A wave or the boss's body must leave the hero present with 2 health, while a boar's
// touch must take it out of the scene for a while.
constexpr int kMinotaurArena = 11;

TEST(MinotaurArena, TheBossItsPiecesAndItsBarAreWired) {
    ShippedLevel l(kMinotaurArena);
    ASSERT_NE(l.hero(), nullptr);
    EXPECT_EQ(l.hero()->transform().position().xy(), (Vec2{0, -4}));
    Object* boss = l.e.find("MinotaurBoss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tag(), "Enemy");
    ASSERT_NE(boss->getComponent<UnitBoss>(), nullptr);
    EXPECT_TRUE(boss->getComponent<UnitBoss>()->isBoss);
    auto* ctl = boss->getComponent<MinotaurController>();
    ASSERT_NE(ctl, nullptr);
    ASSERT_GE(ctl->spawnPointsEnemy.size(), 4u);
    // These must be assertions that stop the test: pointRandomizer is dereferenced on the next
    // line.
    ASSERT_TRUE(ctl->pointRandomizer && ctl->Marker && ctl->navAgent && ctl->MinotaurAnimator);
    EXPECT_GE(ctl->pointRandomizer->objectInfos.size(), 3u);
    // The boar is a chasing enemy of its own; the waves and shots hurt by the boss marker.
    ASSERT_TRUE(ctl->WildBoarPrefab);
    EXPECT_NE(ctl->WildBoarPrefab.get()->getComponent<MobManager>(), nullptr);
    EXPECT_NE(ctl->WildBoarPrefab.get()->getComponent<UnitEnemy>(), nullptr);
    for (const TemplateRef* piece : {&ctl->waveProjectile, &ctl->projectileWave}) {
        ASSERT_TRUE(*piece);
        EXPECT_NE(piece->get()->getComponent<BossStage>(), nullptr) << piece->get()->name();
        EXPECT_NE(piece->get()->getComponent<Rigidbody2D>(), nullptr) << piece->get()->name();
    }
    auto* bar = l.e.findComponent<FillAmountBoss>();
    ASSERT_NE(bar, nullptr);
    // The bar's SandGiant field holds whichever boss it follows, so in this arena it must refer to
    // the Minotaur.
    EXPECT_EQ(bar->SandGiant.get(), boss);
    EXPECT_TRUE(bar->isMerchant && bar->Merchant && bar->objExit && bar->DropBossMoney);
}

TEST(MinotaurArena, AShippedWaveCutsTheHeroOnceAndIsGone) {
    ShippedLevel l(kMinotaurArena);
    Object* hero = l.hero();
    auto* ctl = l.e.find("MinotaurBoss")->getComponent<MinotaurController>();
    Object& wave = l.e.instantiate(*ctl->waveProjectile.get(), Vec3{0, -2.5f, 0}, Quat{});
    // The hero enters at y -4, 1.5 units below the wave. At a steady 2.8 units a second the wave
    // gets there in about 0.54 s, so one second leaves time for the hit and the removal.
    wave.getComponent<Rigidbody2D>()->setVelocity({0, -2.8f});
    const Ref<Object> waveRef(&wave);  // the wave is gone by the end: never touch it directly
    l.seconds(1.0);
    EXPECT_EQ(hero->getComponent<Unit>()->currentHP, 2);
    // An emptied reference and an object still present but marked for removal both count as gone.
    EXPECT_TRUE(!waveRef || waveRef->removalRequested());
}

TEST(MinotaurArena, TheBossBodyHurtsByItsName) {
    ShippedLevel l(kMinotaurArena);
    Object* boss = l.e.find("MinotaurBoss");
    ASSERT_EQ(boss->name(), "MinotaurBoss");
    EXPECT_EQ(boss->getComponent<BossStage>(), nullptr) << "the name alone must do it";
    l.hero()->transform().setPosition(boss->transform().position() + Vec3{0, 0.3f, 0});
    l.seconds(0.1);
    EXPECT_EQ(l.hero()->getComponent<Unit>()->currentHP, 2);
}

TEST(MinotaurArena, ABoarsTouchSendsTheHeroAwayButLeavesTheBoss) {
    ShippedLevel l(kMinotaurArena);
    auto* ctl = l.e.find("MinotaurBoss")->getComponent<MinotaurController>();
    // The boar appears right on the hero, so the touch does not depend on how it chases.
    l.e.instantiate(*ctl->WildBoarPrefab.get(), l.hero()->transform().position(), Quat{});
    l.seconds(0.5);
    // hero() searches by tag on each call, so null means the hero cannot be found at this moment.
    // Keep calling it afresh instead of holding a pointer across the respawn.
    EXPECT_EQ(l.hero(), nullptr) << "away for its respawn";
    EXPECT_NE(l.e.find("MinotaurBoss"), nullptr);
    // This reaches 3.5 s after the boar appeared. The boss is checked both while the hero is away
    // and after its return, since either change could take it along.
    l.seconds(3);
    ASSERT_NE(l.hero(), nullptr);
    EXPECT_NE(l.e.find("MinotaurBoss"), nullptr);
}

}  // namespace
