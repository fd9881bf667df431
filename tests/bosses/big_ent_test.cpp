// The Big Ent as shipped in the third boss's arena: asleep until the last root falls, awake
// 2 s later, its four actions, the root eruptions, the guard rings, the tethered creatures,
// and its end by a nuke like any other enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/plantera_movement.h"
#include "forest_arena.h"
#include "platform/physics/box_collider2d.h"
#include "powerups/power_up_nuke.h"

namespace {

using namespace foresttest;

// Each test builds the shipped arena, wakes the Ent where needed and steps frames until a
// condition holds, with a time limit so that a failure ends the run. Having the Enemy tag is taken
// as the sign that the Ent is awake. Action tests wait for the start of a given action, then
// follow the copies it makes by polling counters every frame and compare their times and places
// with the arena's clock and the hero's position.
bool isEnemy(ForestArena& a, Object& o) {
    const auto all = a->findAllWithTag("Enemy");
    return std::find(all.begin(), all.end(), &o) != all.end();
}

/// Runs until the Ent starts action `k`; `copies` then counts from its start.
bool awaitAction(ForestArena& a, int k, CopyCounter& copies, double seconds = 120) {
    // Read before the first frame so that an action already under way is not taken for a new
    // start; only a change from idle to acting counts.
    bool wasActing = a.ent->acting();
    return a.runUntil(
        [&] {
            // Polled on every frame, started or not, so that older copies are used up before the
            // action begins. The number found in the starting frame goes to restartFrom, which
            // keeps copies made in that same frame in the count.
            const int fresh = static_cast<int>(copies.look().size());
            const bool started = !wasActing && a.ent->acting() && a.ent->lastAction() == k;
            wasActing = a.ent->acting();
            if (started) copies.restartFrom(fresh);
            return started;
        },
        seconds);
}

float distance2D(Vec3 a, Vec3 b) {
    return (a.xy() - b.xy()).length();
}

TEST(BigEnt, AsleepItNeitherMovesNorActsNorCountsAsAnEnemy) {
    ForestArena a;
    a.benchHero({2, -3, 0});
    Object& ent = a.ent->object();
    const Vec3 at = ent.transform().position();
    // Far longer than the two seconds that waking takes, and with a hero present, so neither time
    // nor a target wakes the Ent.
    a.t.stepSeconds(20);
    EXPECT_TRUE(a.ent->asleep());
    EXPECT_EQ(a.ent->lastAction(), 0);
    EXPECT_FALSE(isEnemy(a, ent));
    EXPECT_FALSE(ent.getComponent<BoxCollider2D>()->enabled()) << "untouchable";
    EXPECT_EQ(ent.transform().position(), at);
    EXPECT_FLOAT_EQ(a.bar("EntBar"), 1);
    EXPECT_FALSE(a.t.log().contains("Первая атака"));
}

TEST(BigEnt, WakesTwoSecondsAfterTheLastRootFalls) {
    ForestArena a;
    a.benchHero();
    a.wakeEnt();
    EXPECT_FALSE(a.at("PlantBoss")) << "the plant goes when it wakes the Ent";
    Object& ent = a.ent->object();
    const double start = a->time().time;
    ASSERT_TRUE(a.runUntil([&] { return isEnemy(a, ent); }, 3));
    EXPECT_NEAR(a->time().time - start, 2, 0.05);
    EXPECT_FALSE(a.ent->asleep());
    EXPECT_TRUE(ent.getComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(a.at("BossUI/EntBarBack/EntBar")->getComponent<FillAmountBoss>()->enabled());
}

TEST(BigEnt, NeverTheSameActionTwiceInARow) {
    ForestArena a;
    a.benchHero();
    a.wakeEnt();
    std::vector<int> actions;
    bool wasActing = false;
    // The condition always returns false, so the run lasts the full 150 seconds. An action is
    // noted only in the frame it begins, so a long one is not listed again and again as a false
    // repeat.
    a.runUntil(
        [&] {
            if (!wasActing && a.ent->acting()) actions.push_back(a.ent->lastAction());
            wasActing = a.ent->acting();
            return false;
        },
        150);
    ASSERT_GE(actions.size(), 8u);
    for (size_t i = 1; i < actions.size(); ++i) EXPECT_NE(actions[i], actions[i - 1]) << i;
    for (int k : {1, 2, 3, 4})
        EXPECT_NE(std::find(actions.begin(), actions.end(), k), actions.end()) << k;
    for (const char* line :
         {"Первая атака", "Вторая атака", "Третья атака", "Четвертная атака. Пешком"})
        EXPECT_TRUE(a.t.log().contains(line)) << line;
}

TEST(BigEnt, RootsEruptWhereTheHeroStoodASecondAfterEachMark) {
    ForestArena a;
    const Vec3 spots[] = {{1, -3, 0}, {-2, -2, 0}, {4, -4.5f, 0}};
    a.benchHero(spots[0]);
    a.wakeEnt();
    CopyCounter marks(a, "RootMark");
    CopyCounter roots(a, "EruptingRoot");
    ASSERT_TRUE(awaitAction(a, 2, marks));
    // The first mark appears in the frame the action starts, and awaitAction has already polled
    // it, so it is entered by hand. The hero then moves before the second mark is made.
    std::vector<std::pair<Vec3, double>> marked{{spots[0], a->time().time}}, erupted;
    a.heroObject->transform().setPosition(spots[1]);
    a.runUntil(
        [&] {
            for (Object* m : marks.look()) {
                marked.emplace_back(m->transform().position(), a->time().time);
                // After the second mark the size is 2 and the hero goes to spots[2]. After the
                // third there is no further spot, and the bound keeps the index in range.
                if (marked.size() < 3) a.heroObject->transform().setPosition(spots[marked.size()]);
            }
            for (Object* r : roots.look())
                erupted.emplace_back(r->transform().position(), a->time().time);
            return erupted.size() == 3;
        },
        6);
    ASSERT_EQ(marked.size(), 3u);
    ASSERT_EQ(erupted.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // With the action starting at 0, marks come at about 0, 1 and 2 seconds and roots at about
        // 1.02, 2.02 and 3.02. By then the hero has moved on, so a root following the hero instead
        // of its mark would miss the spot.
        EXPECT_LT(distance2D(marked[i].first, spots[i]), 1e-4f);
        EXPECT_LT(distance2D(erupted[i].first, spots[i]), 1e-4f);
        // The mark counts its second from its first frame, the one after it was made.
        EXPECT_NEAR(erupted[i].second - marked[i].second, 1 + 1.0 / 60, 0.02);
        if (i > 0) {
            EXPECT_NEAR(marked[i].second - marked[i - 1].second, 1, 0.02);
        }
    }
    EXPECT_TRUE(a.named("RootMark").empty()) << "each mark goes when its root comes";
}

TEST(BigEnt, TheDefenceRingsTheEntWithThirtyAndSixtyGuardsWhileCreaturesCrawlUp) {
    ForestArena a;
    const Vec3 hero{3, -4, 0};
    a.benchHero(hero);
    a.wakeEnt();
    CopyCounter guards(a, "LeafGuard");
    CopyCounter creatures(a, "Plantera");
    ASSERT_TRUE(awaitAction(a, 3, guards));
    const double start = a->time().time;
    const Vec3 centre = a.ent->object().transform().position();
    // awaitAction polled only the guards, so the creatures are polled here to take in any made by
    // the starting frame.
    creatures.look();
    a.runUntil(
        [&] {
            guards.look();
            creatures.look();
            // Stops just short of the 15 seconds, while the guards still stand and can be
            // measured.
            return a->time().time - start >= 14.99;
        },
        16);
    int small = 0, big = 0;
    // Sorts the guards still present by their distance from the Ent. The counter gives 90 made in
    // all, and 30 + 60 shows that each of them stands on one of the two rings.
    for (Object* g : a.named("LeafGuard")) {
        const float r = distance2D(g->transform().position(), centre);
        small += std::abs(r - 1.5f) < 1e-3f;
        big += std::abs(r - 2) < 1e-3f;
    }
    EXPECT_EQ(guards.count(), 90);
    EXPECT_EQ(small, 30);
    EXPECT_EQ(big, 60);
    EXPECT_EQ(creatures.count(), 4);
    EXPECT_TRUE(a.runUntil([&] { return !a.ent->acting(); }, 0.1)) << "the defence lasts 15 s";
}

TEST(BigEnt, TetheredCreaturesStopTwoUnitsShortAndGoAfterTwelveSeconds) {
    ForestArena a;
    const Vec3 hero{3, -4, 0};
    a.benchHero(hero);
    a.wakeEnt();
    CopyCounter creatures(a, "Plantera");
    ASSERT_TRUE(awaitAction(a, 3, creatures));
    const double start = a->time().time;
    // The first creature was already polled by awaitAction, so it is fetched by name. The
    // references turn false once their objects are gone, which the later checks rely on.
    std::vector<Ref<Object>> made{a.named("Plantera").front()};
    auto collect = [&] {
        for (Object* c : creatures.look()) made.emplace_back(c);
    };
    a.runUntil(
        [&] {
            collect();
            // Late enough for all four to have arrived, yet before the first one's 12 seconds are
            // over.
            return a->time().time - start >= 11.5;
        },
        12);
    ASSERT_EQ(made.size(), 4u);
    for (const Ref<Object>& c : made) {
        ASSERT_TRUE(c);
        const float d = distance2D(c->transform().position(), hero);
        EXPECT_LE(d, 2.0f);
        EXPECT_GT(d, 1.95f);
        auto* line = c->getComponent<PlanteraMovement>()->lineRenderer.get();
        EXPECT_EQ(line->positions[1], a.ent->object().transform().position()) << "tethered";
    }
    // At 12.1 seconds the first creature's time is up, while the fourth, 1.5 seconds younger, is
    // only about 10.6 seconds old.
    a.runUntil([&] { return a->time().time - start >= 12.1; }, 1);
    EXPECT_FALSE(made[0]) << "12 s after it came";
    EXPECT_TRUE(made[3]) << "came 1.5 s after the first";
    // The last creature still has time left, so its going now is due to the Ent's removal and not
    // to its age.
    a.t->remove(a.ent->object());
    a.t.step(2);
    for (const Ref<Object>& c : made) EXPECT_FALSE(c) << "they go with the Ent";
}

TEST(BigEnt, ANukeTakesTheAwakeEntLikeAnyEnemyAndTheExitOpens) {
    ForestArena a;
    a.wakeEnt();
    Object& ent = a.ent->object();
    // The nuke must wait for the tag, since a sleeping Ent is not among the enemies.
    ASSERT_TRUE(a.runUntil([&] { return isEnemy(a, ent); }, 3));
    // The plain reference must not be used once the Ent is destroyed; this one can still be
    // tested.
    const Ref<Object> entRef(ent);
    a->createObject("Nuke").addComponent<PowerUpNuke>().Nuke();
    a.t.step(3);
    EXPECT_FALSE(entRef);
    EXPECT_TRUE(a.at("Exit")->activeSelf());
    EXPECT_EQ(a.named("EntReward").size(), 1u) << "the reward where it stood";
}

}  // namespace
