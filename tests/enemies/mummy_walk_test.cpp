// Mummies: they keep two layers apart, drop by the 49-in-99 rule, and vanish on the hero.
#include "enemies/mummy_walk.h"

#include "enemy_fixture.h"
#include "platform/core/random.h"

namespace enemy_test {
namespace {

// The first seed whose first integer draw in 1..99 is above 50 (or not).
std::uint64_t seedWhoseDrawIs(bool above50) {
    // Tries seeds from 1 upwards until the draw falls on the wanted side; 51 to 99 are 49 of the
    // 99 values. The trial uses up that draw, so callers must seed again with the result.
    for (std::uint64_t s = 1;; ++s) {
        Random::seed(s);
        if ((Random::range(1, 100) > 50) == above50) return s;
    }
}

class MummyWalkTest : public EnemyFixture {
  protected:
    // The table has one entry, so only the drop chance decides whether a Coin appears.
    MummyWalk& mummy(Vec2 at) {
        auto& m = enemy<MummyWalk>(at, "Mummy");
        m.dropRandomizer = table({&coin});
        return m;
    }
    Object& coin = item("Coin");
};

TEST_F(MummyWalkTest, EveryMummyKeepsLayersTenAndThirteenApart) {
    EXPECT_TRUE(physics->layersCollide(10, 13));
    mummy({0, 0});
    EXPECT_FALSE(physics->layersCollide(10, 13));
    EXPECT_TRUE(physics->layersCollide(10, 12));
}

TEST_F(MummyWalkTest, DropsWhenTheDrawIsAboveFifty) {
    for (bool above : {true, false}) {
        auto& m = mummy({0, 0});
        // Seeded after the mummy and its table are made, so that the first draw is the one in
        // `ItemDrop`.
        Random::seed(seedWhoseDrawIs(above));
        m.ItemDrop({1, 2});
        EXPECT_EQ(count("Coin"), above ? 1 : 0) << above;
        if (above) {
            EXPECT_EQ(first("Coin")->transform().position(), Vec3(1, 2, 0));
            // The coin is taken out and a frame run, so the second pass counts from zero.
            t->remove(*first("Coin"));
            t.step();
        }
    }
}

TEST_F(MummyWalkTest, TouchingTheHeroDropsAndVanishesWithoutDying) {
    Object& h = hero({-3, 0});
    auto& m = mummy({0, 0});
    Random::seed(seedWhoseDrawIs(true));
    h.getComponent<Rigidbody2D>()->setVelocity({6, 0});
    // The boxes meet once the centres are 0.5 apart. Even if the mummy stood still, the hero would
    // cover those 2.5 units in about 21 steps, well inside the 100.
    for (int i = 0; i < 100 && t->find("Mummy"); ++i) t.step();
    EXPECT_EQ(t->find("Mummy"), nullptr);
    ASSERT_EQ(count("Coin"), 1);
    EXPECT_LT(distance(first("Coin")->transform().position(), Vec3(-1, 0, 0)), 1.5f)
        << "dropped where the mummy met the hero";
    (void)m;
}

// The rock starts where the hero did and moves as fast, but has no "Player" tag. Sixty steps are
// 1.2 s, and it needs at most half a second to arrive.
TEST_F(MummyWalkTest, OtherBodiesDoNotMakeItVanish) {
    Object& rock = t->createObject("Rock");
    rock.transform().setPosition({-3, 0, 0});
    rock.addComponent<Rigidbody2D>().setVelocity({6, 0});
    rock.addComponent<BoxCollider2D>();
    mummy({0, 0});
    t.step(60);
    EXPECT_NE(t->find("Mummy"), nullptr);
}

TEST_F(MummyWalkTest, KilledByAnArrowItDiesAsAnEnemyDoes) {
    hero({5, 0});
    auto& m = mummy({0, 0});
    t.step();
    m.LastStepInHell();
    EXPECT_EQ(m.object().tag(), "Dead");
    EXPECT_FALSE(m.getComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(m.getComponent<Animator>()->GetBool("Dead"));
    // The same pause as for other enemies: still there after 0.5 s, gone by 0.6 s.
    t.stepSeconds(0.5);
    EXPECT_NE(t->find("Mummy"), nullptr);
    t.stepSeconds(0.1);
    EXPECT_EQ(t->find("Mummy"), nullptr);
}

}  // namespace
}  // namespace enemy_test
