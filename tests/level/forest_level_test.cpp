// The shipped forest: its placed bushes slow the hero and go, its enemies leave bushes where
// they fall, and its second level (the menu's second test entry) starts on its own.
#include <gtest/gtest.h>

#include "app/shipped_run/shipped_game.h"
#include "enemies/mob_manager.h"
#include "enemies/object_randomizer.h"
#include "hazards/bush_debuff.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "hero/unit_enemy.h"
#include "level/time_manager.h"
#include "platform/core/random.h"

using namespace platform;

namespace {

constexpr int kForest1 = 12;
constexpr int kForest2 = 13;
constexpr int kForest4 = 15;

// The hero never moves off the bush here, so the speed must come back through the bush's own end
// and not through the hero walking away. The speed is read before the hero is placed, which makes
// it the unslowed reference for both checks.
TEST(ShippedForest, APlacedBushSlowsTheHeroUntilItLeavesOrTheBushGoes) {
    Random::seed(1);
    shipped::Game g(kForest1);
    Object* hero = g->findWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* walk = hero->getComponent<PlayerMovement>();
    const float speed = walk->BASE_MOVEMENT;
    Object* bush = g.at("Obstacles/Bush1");
    ASSERT_NE(bush, nullptr);
    // Held as a Ref because the bush is destroyed during the test: the Ref then tests false, while
    // the raw pointer would dangle.
    const Ref<Object> bushRef(bush);
    hero->transform().setPosition(bush->transform().position());
    g.step(3);
    EXPECT_FLOAT_EQ(walk->BASE_MOVEMENT, speed * BushDebuff::kSlow);
    g.t().stepSeconds(6.2);  // the bush's life, with the hero standing in it
    EXPECT_FALSE(bushRef);
    EXPECT_NEAR(walk->BASE_MOVEMENT, speed, 1e-5f);
}

// The load comes while the slowdown is still in force, so the bush goes with its scene instead of
// running out its life. The walk pointer taken in the first level is read again after the load,
// which works because the hero object is carried into the next level.
TEST(ShippedForest, LeavingTheLevelFromABushKeepsTheStoredSpeed) {
    Random::seed(1);
    shipped::Game g(kForest1);
    Object* hero = g->findWithTag("Player");
    auto* walk = hero->getComponent<PlayerMovement>();
    const float stored = walk->BASE_MOVEMENT;
    hero->transform().setPosition(g.at("Obstacles/Bush1")->transform().position());
    g.step(3);
    ASSERT_LT(walk->BASE_MOVEMENT, stored);
    g->loadScene(kForest2);
    g.step(5);
    EXPECT_NEAR(walk->BASE_MOVEMENT, stored, 1e-5f) << "the next level starts at the stored speed";
}

TEST(ShippedForest, EnemiesOfThreeOrFourHitPointsLeaveBushes) {
    shipped::Game g(kForest1);
    // Counts the templates visited. With an empty list the loop would check nothing and pass, so
    // the count after it is what proves that both kinds were looked at.
    int kinds = 0;
    // The waves copy the enemy templates, each carrying the forest's drop table.
    for (const ObjectInfo& info : g.at("Waves")->getComponent<ObjectRandomizer>()->objectInfos) {
        Object* enemy = info.obj.get();
        ASSERT_NE(enemy, nullptr);
        SCOPED_TRACE(enemy->name());
        ++kinds;
        const int hp = enemy->getComponent<UnitEnemy>()->currentHP;
        EXPECT_GE(hp, 3);
        EXPECT_LE(hp, 4);
        auto* mob = enemy->getComponent<MobManager>();
        // An ASSERT, since the next line dereferences the trap.
        ASSERT_TRUE(mob->anyTrap);
        EXPECT_TRUE(mob->anyTrap.get()->getComponent<BushDebuff>());
        EXPECT_TRUE(mob->dropRandomizer) << "the forest's drop table";
    }
    EXPECT_EQ(kinds, 2);
}

// No earlier level has run, so there is no carried hero or HUD to rely on. Exactly one of each
// must exist after two frames: zero would mean the level needs a predecessor, two would mean a
// duplicate.
TEST(ShippedForest, TheSecondForestLevelStartsOnItsOwn) {
    shipped::Game g(kForest2);
    g.step(2);
    EXPECT_EQ(g->findAllWithTag("Player").size(), 1u);
    EXPECT_EQ(g->findAllWithTag("HUD").size(), 1u);
    EXPECT_EQ(g->findWithTag("Player")->getComponent<Unit>()->currentHP, 3);
}

TEST(ShippedForest, TheMerchantWalksInAfterTheLastForestLevel) {
    shipped::Game g(kForest4);
    auto* timer = g->findComponent<TimeManager>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isMerchant);
    ASSERT_TRUE(timer->Merchant);
    // Read right after loading, before a single step, so this is the state in which the scene
    // places the merchant.
    EXPECT_FALSE(timer->Merchant->activeSelf()) << "not before the level is cleared";
}

}  // namespace
