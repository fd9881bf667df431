/*
 * Checks what the hero does when a scene has loaded: it takes its fire rate, speed and damage from
 * the store, moves to the level's start, or is removed in scenes that have no hero. The fixture
 * registers empty scenes and stores the stats; a test makes the hero, calls enter and reads the
 * components. The hero must survive ordinary loads, since the same one is checked after several.
 */
#include "hero_rig.h"

namespace hero_test {
namespace {

class LoadSceneTest : public HeroTest {
  protected:
    LoadSceneTest() {
        for (int i = 0; i < 18; ++i)
            t->scenes().set(i, "scene " + std::to_string(i), [](Engine&) {});
        // None of these equals what the hero is built with (fire rate 0.5, speed 1.3, damage 2),
        // so a match proves that the store was read.
        t->prefs().setFloat("PlayerAttackSpeed", 0.35f);
        t->prefs().setFloat("PlayerMoveSpeed", 1.65f);
        t->prefs().setInt("PlayerDamage", 3);
    }
    void enter(int scene) {
        t->loadScene(scene);
        // The load is carried out during this step, so its results can be checked only afterwards.
        t.step();
    }
};

TEST_F(LoadSceneTest, EachLoadAppliesTheStoredStatsAndTheLevelsStart) {
    struct Case {
        int scene;
        Vec3 start;
    };
    // Scenes 6, 11 and 16 start at (0, -4, 0). Scene 15 comes after 16 to show that the start goes
    // back to the origin.
    const Case cases[] = {{2, {0, 0, 0}},   {6, {0, -4, 0}},  {7, {0, 0, 0}},
                          {11, {0, -4, 0}}, {16, {0, -4, 0}}, {15, {0, 0, 0}}};
    makeHero({3, 3, 0});
    t.step();
    EXPECT_FLOAT_EQ(attack->fireRate, 0.5f);  // the scene's values hold until a load
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Position and stats are spoiled before each load; otherwise a load that did nothing could
        // pass on the values of the case before.
        hero->transform().setPosition({3, 3, 0});
        attack->fireRate = 9;
        movement->BASE_MOVEMENT = 9;
        unit->damage = 9;
        enter(c.scene);
        EXPECT_TRUE(t.log().contains("OnSceneLoaded: " + std::to_string(c.scene)));
        EXPECT_FLOAT_EQ(attack->fireRate, 0.35f);
        EXPECT_FLOAT_EQ(movement->BASE_MOVEMENT, 1.65f);
        EXPECT_EQ(unit->damage, 3);
        EXPECT_EQ(hero->transform().position(), c.start);
    }
}

TEST_F(LoadSceneTest, TheMenuAndSceneSeventeenRemoveTheHero) {
    for (int scene : {0, 17}) {
        SCOPED_TRACE(scene);
        // The load destroys the hero, so each scene needs a rig of its own.
        HeroRig rig;
        for (int i = 0; i < 18; ++i) rig.t->scenes().set(i, "s", [](Engine&) {});
        rig.makeHero();
        Ref<Object> h = rig.hero;
        rig.t.step();
        rig.t->loadScene(scene);
        rig.t.step();
        EXPECT_FALSE(h);
    }
}

TEST_F(LoadSceneTest, TheHeroHearsTheLoadOfTheSceneItIsCreatedIn) {
    t->prefs().setFloat("PlayerMoveSpeed", 0);  // absent or zero: the hero stands
    // The hero is created by the scene's own builder, in the middle of the load. Ending at (0, -4,
    // 0) instead of (3, 3, 0) shows that it still heard of that load.
    t->scenes().set(6, "first level", [this](Engine&) { makeHero({3, 3, 0}); });
    enter(6);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform().position(), (Vec3{0, -4, 0}));
    EXPECT_FLOAT_EQ(movement->BASE_MOVEMENT, 0);
    EXPECT_EQ(unit->damage, 3);
    enter(2);  // it survives the next load
    EXPECT_EQ(t->findWithTag("Player"), hero);
}

// Missing stats are not skipped: each is read as 0 and overwrites the value the hero was built
// with.
TEST(LoadScene, AStoreWithoutTheKeysGivesZeroes) {
    HeroRig rig;  // its store holds no stats
    rig.t->scenes().set(3, "level", [](Engine&) {});
    rig.makeHero();
    rig.t->loadScene(3);
    rig.t.step();
    EXPECT_FLOAT_EQ(rig.attack->fireRate, 0);
    EXPECT_FLOAT_EQ(rig.movement->BASE_MOVEMENT, 0);
    EXPECT_EQ(rig.unit->damage, 0);
}

}  // namespace
}  // namespace hero_test
