/*
 * Exercises hit points, coins and death for the hero, ordinary enemies and bosses, and then the
 * component that starts a run. The hero's unit reads life and coins from the store when it is
 * created, so a test stores them first. Damage takes effect at once and reports whether the unit
 * is dead, but a removal waits until the frame ends, which is why the tests step before they look
 * for the object.
 */
#include <gtest/gtest.h>

#include "hero/battle_hud.h"
#include "hero/set_stats.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

TEST(Unit, HeroDamageIsStoredAndTheLastHitRemovesTheHero) {
    testkit::TestEngine t;
    t->prefs().setInt("PlayerLife", 2);
    t->prefs().setInt("PlayerCoin", 7);
    Object& hero = t->createObject("Hero");
    auto& unit = hero.addComponent<Unit>();
    EXPECT_EQ(unit.currentHP, 2);
    EXPECT_EQ(unit.currentCoin, 7);

    EXPECT_FALSE(unit.TakeDamage(1));
    EXPECT_EQ(t->prefs().getInt("PlayerLife"), 1);
    // Life goes from 1 to 0 and the call returns true; the next hit takes it to -1, because
    // nothing stops it at zero.
    EXPECT_TRUE(unit.TakeDamage(1));
    EXPECT_TRUE(unit.TakeDamage(1));  // already dead: subtracts and stores again
    EXPECT_EQ(t->prefs().getInt("PlayerLife"), -1);
    EXPECT_NE(t->find("Hero"), nullptr);  // the removal waits for the end of the frame
    t.step();
    EXPECT_EQ(t->find("Hero"), nullptr);
}

// Both start at 0, as no keys are stored. Unlike damage, healing writes nothing back, and a
// negative coin amount is simply added.
TEST(Unit, HealAndCoinsStayInMemory) {
    testkit::TestEngine t;
    auto& unit = t->createObject("Hero").addComponent<Unit>();
    unit.Heal(5);
    unit.TakeCoin(-3);
    EXPECT_EQ(unit.currentHP, 5);
    EXPECT_EQ(unit.currentCoin, -3);
    EXPECT_FALSE(t->prefs().hasKey("PlayerLife"));
}

// An enemy reports its death but stays in play, and so does a UnitBoss with isBoss false. The one
// left at its default isBoss is removed when the frame ends.
TEST(Unit, EnemyAndBossDeaths) {
    testkit::TestEngine t;
    auto& enemy = t->createObject("e").addComponent<UnitEnemy>();
    enemy.currentHP = 2;
    EXPECT_FALSE(enemy.TakeDamage(1));
    EXPECT_TRUE(enemy.TakeDamage(3));
    EXPECT_TRUE(enemy.TakeDamage(1));

    auto& mummy = t->createObject("Mummy").addComponent<UnitBoss>();
    mummy.currentHP = 1;
    mummy.isBoss = false;
    auto& boss = t->createObject("SandGiant").addComponent<UnitBoss>();
    boss.currentHP = 1;
    EXPECT_TRUE(mummy.TakeDamage(1));
    EXPECT_TRUE(mummy.TakeDamage(1));
    EXPECT_TRUE(boss.TakeDamage(2));
    t.step();
    EXPECT_NE(t->find("Mummy"), nullptr);
    EXPECT_NE(t->find("e"), nullptr);
    EXPECT_EQ(t->find("SandGiant"), nullptr);
}

TEST(SetStats, StartsARunAndShowsTheNumbers) {
    testkit::TestEngine t;
    Object& hud = t->createObject("HUD");
    auto& battle = hud.addComponent<BattleHUD>();
    battle.hpText = t->createObject("hp", &hud).addComponent<Label>();
    battle.coinText = t->createObject("coin", &hud).addComponent<Label>();

    t->prefs().setInt("PlayerLife", 0);
    Object& heroTemplate = t->createTemplate("Hero");
    // Components wake in the order they were added: SetStats replaces the stored life of 0 with 3,
    // and Unit then reads that 3. In the opposite order the hero would start with 0.
    heroTemplate.addComponent<SetStats>().playerHUD = battle;  // SetStats first: a fresh run
    heroTemplate.addComponent<Unit>();
    Object& hero = t->instantiate(heroTemplate);
    t.step();
    EXPECT_EQ(hero.getComponent<Unit>()->currentHP, 3);
    EXPECT_EQ(battle.hpText->text, "3");
    EXPECT_EQ(battle.coinText->text, "0");
    EXPECT_EQ(hero.getComponent<SetStats>(), nullptr);  // it removes itself

    // The label shows what it is given, negative numbers included.
    battle.SetHP(-1);
    EXPECT_EQ(battle.hpText->text, "-1");
}

}  // namespace
