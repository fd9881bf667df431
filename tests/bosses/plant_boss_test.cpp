// The plant boss as shipped in the third boss's arena: its attack loop, its bar over the four
// roots, fallen roots taking their summon points and bullet groups with them, and the vines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/vine_growth.h"
#include "forest_arena.h"

namespace {

using namespace foresttest;

/// Runs until the plant starts attack `n`; false if it doesn't within `seconds`. `copies`
/// then counts from the start of the attack (the copies of its first frame included).
bool awaitAttack(ForestArena& a, int n, CopyCounter& copies, double seconds = 90) {
    bool wasReady = a.plant->ready();
    return a.runUntil(
        [&] {
            const int fresh = static_cast<int>(copies.look().size());
            const bool started = wasReady && !a.plant->ready() && a.plant->lastAttack() == n;
            wasReady = a.plant->ready();
            if (started) copies.restartFrom(fresh);
            return started;
        },
        seconds);
}

float distance(const Object* a, const Object* b) {
    return (a->transform().position() - b->transform().position()).length();
}

/// Each wait of a timed sequence ends in the first frame at or after its time.
double frameSlack(int waits) {
    return (waits + 1) / 60.0;
}

TEST(PlantBoss, NeverTheSameAttackTwiceInARow) {
    ForestArena a;
    a.benchHero();
    std::vector<int> attacks;
    bool wasReady = a.plant->ready();
    a.runUntil(
        [&] {
            if (wasReady && !a.plant->ready()) attacks.push_back(a.plant->lastAttack());
            wasReady = a.plant->ready();
            return false;
        },
        120);
    ASSERT_GE(attacks.size(), 8u);
    for (size_t i = 1; i < attacks.size(); ++i) EXPECT_NE(attacks[i], attacks[i - 1]) << i;
    for (int kind : {1, 2, 3})
        EXPECT_NE(std::find(attacks.begin(), attacks.end(), kind), attacks.end()) << kind;
}

TEST(PlantBoss, OneFallenRootOfFourLeavesThreeQuartersOfTheBar) {
    ForestArena a;
    a.t.step(2);
    EXPECT_FLOAT_EQ(a.bar("PlantBar"), 1);
    auto* west = a.root(0)->getComponent<UnitBoss>();
    EXPECT_TRUE(west->TakeDamage(west->currentHP)) << "the arrow that ends it";
    a.t.step(2);
    EXPECT_FALSE(a.root(0)) << "a root goes at 0 hit points";
    EXPECT_FLOAT_EQ(a.bar("PlantBar"), 0.75f);
}

// A fan of three bullets per living root's group, once a second, three passes.
TEST(PlantBoss, SeedFansLast3TimesGroupsPlusOneSecondsWithNineBulletsPerGroup) {
    struct Case {
        int fallen;
        double seconds;
        int bullets;
    };
    for (const Case c : {Case{0, 15, 36}, Case{1, 12, 27}, Case{2, 9, 18}}) {
        SCOPED_TRACE(c.fallen);
        ForestArena a;
        a.benchHero();
        for (int i = 0; i < c.fallen; ++i) a.fell(i);
        CopyCounter seeds(a, "Seed");
        ASSERT_TRUE(awaitAttack(a, 3, seeds));
        const double start = a->time().time;
        ASSERT_TRUE(a.runUntil(
            [&] {
                seeds.look();
                return a.plant->ready();
            },
            20));
        EXPECT_NEAR(a->time().time - start, c.seconds, frameSlack(static_cast<int>(c.seconds)));
        EXPECT_EQ(seeds.count(), c.bullets);
    }
}

// Each group aims with its own pivot, also after a skipped group (see the report on pivots).
TEST(PlantBoss, EachFanTurnsItsOwnPivotAtTheHeroWhenItFires) {
    ForestArena a;
    const Vec3 hero{2.5f, -4, 0};
    a.benchHero(hero);
    a.fell(0);
    CopyCounter seeds(a, "Seed");
    ASSERT_TRUE(awaitAttack(a, 3, seeds));
    int fans = 0;
    auto check = [&](const std::vector<Object*>& fresh) {
        if (fresh.empty()) return;
        ASSERT_EQ(fresh.size(), 3u);
        ++fans;
        Object* pivot = nullptr;
        for (int r = 1; r < 4; ++r) {
            Object* p = a.root(r)->find("Pivot");
            if (distance(p, fresh[1]) < 1) pivot = p;
        }
        ASSERT_NE(pivot, nullptr) << "a fan from a living root";
        const Vec3 d = hero - pivot->transform().position();
        const Vec3 x = pivot->transform().right();
        EXPECT_NEAR(std::atan2(x.y, x.x), std::atan2(d.y, d.x), 1e-3) << pivot->parent()->name();
    };
    check(seeds.lastFresh());
    a.runUntil(
        [&] {
            check(seeds.look());
            return fans >= 6;
        },
        10);
    EXPECT_EQ(fans, 6) << "two passes of three groups";
}

TEST(PlantBoss, SummonsComeOnlyAtTheLivingRootsPoints) {
    ForestArena a;
    a.benchHero();
    a.fell(1);
    CopyCounter sprouts(a, "Sprout");
    ASSERT_TRUE(awaitAttack(a, 1, sprouts));
    a.runUntil(
        [&] {
            sprouts.look();
            return a.plant->ready();
        },
        10);
    EXPECT_EQ(sprouts.count(), 9) << "three waves at three points";
}

// The wait per piece is 1 - 0.15 x the living roots.
TEST(PlantBoss, VinesGrowSlowerAsTheRootsFall) {
    for (const auto& [fallen, wait] : {std::pair{0, 0.4}, std::pair{3, 0.85}}) {
        SCOPED_TRACE(fallen);
        ForestArena a;
        a.benchHero();
        for (int i = 0; i < fallen; ++i) a.fell(i + 1);  // the west root stays
        CopyCounter pieces(a, "VinePiece");
        ASSERT_TRUE(awaitAttack(a, 2, pieces));
        const Vec3 west = a.at("Vines/VineWest")->transform().position();
        std::vector<double> times;
        a.runUntil(
            [&] {
                for (Object* p : pieces.look())
                    if (std::abs(p->transform().position().y - west.y) < 1e-3f)
                        times.push_back(a->time().time);
                return times.size() >= 3;
            },
            5);
        ASSERT_EQ(times.size(), 3u);
        EXPECT_NEAR(times[1] - times[0], wait, 0.02);
        EXPECT_NEAR(times[2] - times[1], wait, 0.02);
    }
}

TEST(PlantBoss, AGrownVineDoesNotGrowAgainUntilCleared) {
    ForestArena a;
    a.benchHero();
    auto* vine = a.at("Vines/VineEast")->getComponent<VineGrowth>();
    vine->StartSecondAttack(0.6f);
    a.runUntil([&] { return vine->isMax; }, 10);
    ASSERT_TRUE(vine->isMax);
    EXPECT_EQ(vine->lozeList.size(), static_cast<size_t>(vine->Length));
    a.t.stepSeconds(5.1);  // the pieces have lived their 5 s
    vine->StartSecondAttack(0.6f);
    a.t.stepSeconds(1);
    EXPECT_EQ(vine->lozeList.size(), static_cast<size_t>(vine->Length)) << "no new piece";
    vine->RemoveAllLoze();
    EXPECT_FALSE(vine->isMax);
    vine->StartSecondAttack(0.6f);
    a.t.step();
    EXPECT_EQ(vine->lozeList.size(), 1u) << "cleared, it grows again";
}

TEST(PlantBoss, AVinePieceGoesWhenTheHeroTouchesIt) {
    ForestArena a;
    auto* vine = a.at("Vines/VineEast")->getComponent<VineGrowth>();
    vine->StartSecondAttack(0.6f);
    a.t.step();
    ASSERT_EQ(a.named("VinePiece").size(), 1u);
    const int life = a.hero()->getComponent<Unit>()->currentHP;
    a.hero()->transform().setPosition(a.named("VinePiece")[0]->transform().position());
    a.t.step(3);
    EXPECT_TRUE(a.named("VinePiece").empty()) << "gone at the touch, before its 5 s";
    EXPECT_EQ(a.hero()->getComponent<Unit>()->currentHP, life - 1) << "a thorn costs a life";
}

}  // namespace
