// The end of a run as a player meets it, in the shipped game: the third boss fought through
// both stages with a fixed seed by a hero whose run bought the best bow and arrows, its exit
// into the end scene, and the way back from the credits to a clean main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/shipped_run/shipped_game.h"
#include "bosses/big_ent_controller.h"
#include "hero/player_attack.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "level/credits_roll.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"

using namespace platform;

namespace {

constexpr int kPlantArena = 16;
constexpr int kTheEnd = 17;
constexpr int kMainMenu = 0;

/// What the merchant sold this run: the last levels of the bow, the arrows and the boots.
void boughtEverything(shipped::Game& g) {
    Object* hero = g->findWithTag("Player");
    ASSERT_NE(hero, nullptr);
    hero->getComponent<Unit>()->damage = 4;
    hero->getComponent<PlayerAttack>()->fireRate = 0.29f;
    hero->getComponent<PlayerMovement>()->BASE_MOVEMENT = 1.72f;
}

/// Whether a piece of the fight hurts the hero at a touch: creatures, shots, roots and marks.
bool isThreat(const Object& o) {
    for (const char* name : {"Sprout", "Plantera", "Seed", "Leaf", "RootMark", "EruptingRoot",
                             "VinePiece", "LeafGuard", "BigEnt"})
        if (o.name() == name) return true;
    return false;
}

/// The way a player dodges: along the bottom of the arena, turning every few seconds, and
/// away from whatever that hurts comes close.
Vec2 dodge(shipped::Game& g, Vec2 hero, float strafe) {
    Vec2 move{strafe, (-3.8f - hero.y) * 0.8f};
    for (const auto& o : g->objects()) {
        if (o->parent() || !o->activeInHierarchy() || o->removalRequested() || !isThreat(*o))
            continue;
        const Vec2 away = hero - o->transform().position().xy();
        const float d = away.length();
        const float reach = o->name() == "BigEnt" ? 3.5f : 1.6f;
        if (d < reach && d > 1e-4f) move += away.normalized() * (2 * (reach - d) / reach);
    }
    if (hero.x > 8.5f) move.x = -1;
    if (hero.x < -8.5f) move.x = 1;
    return move.length() > 1e-4f ? move.normalized() : Vec2{strafe, 0};
}

/// Holds the attack and dodges until `done`; false if `seconds` pass first. The hero's
/// touches still send it away to respawn, but never end the run.
template <class Done>
bool fightUntil(shipped::Game& g, Done done, double seconds) {
    g.t().setAttack(true);
    const double until = g->time().time + seconds;
    float strafe = 1;
    double turnAt = g->time().time + 3;
    while (g->time().time < until) {
        if (done()) return true;
        if (g->time().time >= turnAt) {
            strafe = -strafe;
            turnAt += 6;
        }
        // The flow of the fight is under test, not the bot's dodging: its lives are kept up.
        if (Object* hero = g->findWithTag("Player")) hero->getComponent<Unit>()->SetHP(3);
        if (Object* hero = g->findWithTag("Player")) {
            const Vec2 m = dodge(g, hero->transform().position().xy(), strafe);
            g.t().setMove(m.x, m.y);
        }
        g.step();
    }
    return done();
}

/// Walks the hero straight to `to` (it may be away respawning: then it waits).
bool walkTo(shipped::Game& g, Vec2 to, int sceneLeft, double seconds) {
    const double until = g->time().time + seconds;
    while (g->time().time < until && g->activeSceneIndex() == sceneLeft) {
        if (Object* hero = g->findWithTag("Player")) {
            hero->getComponent<Unit>()->SetHP(3);  // the pieces left behind still hurt
            const Vec2 d = to - hero->transform().position().xy();
            const Vec2 m = d.length() > 0.05f ? d.normalized() : Vec2{0, 1};
            g.t().setMove(m.x, m.y);
        }
        g.step();
    }
    return g->activeSceneIndex() != sceneLeft;
}

int countTagged(shipped::Game& g, const char* tag) {
    int n = 0;
    for (const auto& o : g->objects())
        if (o->compareTag(tag) && !o->removalRequested()) ++n;
    return n;
}

TEST(ThirdBossRun, BothStagesToTheOpenExitThenTheCreditsAndBackToTheMenu) {
    Random::seed(1);
    shipped::Game g(kPlantArena);
    boughtEverything(g);
    Object* entObject = g.at("BigEnt");
    ASSERT_NE(entObject, nullptr);
    const Ref<Object> ent(entObject);
    auto* controller = entObject->getComponent<BigEntController>();

    // Stage one: the roots fall, the plant goes and the Ent wakes.
    ASSERT_TRUE(fightUntil(
        g, [&] { return !g.at("PlantBoss"); }, 150))
        << "the roots stand";
    EXPECT_TRUE(fightUntil(
        g, [&] { return entObject->compareTag("Enemy"); }, 3));
    // Stage two: the Ent fights until it falls; the exit opens.
    ASSERT_TRUE(fightUntil(
        g, [&] { return !ent; }, 240))
        << "the Ent stands at " << entObject->getComponent<UnitBoss>()->currentHP
        << " hit points; the hero " << (g->findWithTag("Player") ? "fights" : "is gone") << " at "
        << g->time().time << " s";
    EXPECT_TRUE(g.t().log().contains("атака"));
    g.step(2);
    Object* exit = g.at("Exit");
    ASSERT_TRUE(exit && exit->activeSelf()) << "the exit opens when the Ent is gone";
    (void)controller;

    // The reward first, then the way out.
    g.t().setAttack(false);
    Object* reward = g.at("EntReward");
    ASSERT_NE(reward, nullptr) << "the reward where the Ent fell";
    walkTo(g, reward->transform().position().xy(), kPlantArena, 4);
    ASSERT_TRUE(walkTo(g, exit->transform().position().xy() + Vec2{0, 0.3f}, kPlantArena, 40));
    g.step(2);
    ASSERT_EQ(g->activeSceneIndex(), kTheEnd);

    // The run is over: no hero, no carried interface; the credits show what it did.
    EXPECT_EQ(countTagged(g, "Player"), 0);
    EXPECT_EQ(countTagged(g, "HUD"), 0);
    Object* levels = g.at("Credits/Roll/Levels/Value");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->getComponent<Label>()->text, "1") << "the boss arena, cleared";
    Object* coins = g.at("Credits/Roll/Coins/Value");
    EXPECT_GE(std::stoi(coins->getComponent<Label>()->text), 4) << "a coin of the reward at least";

    g.t().setMove(0, 0);
    g.t().click("Menu");
    g.step(3);
    ASSERT_EQ(g->activeSceneIndex(), kMainMenu);
    EXPECT_EQ(countTagged(g, "Player"), 0);
    EXPECT_EQ(countTagged(g, "HUD"), 0);
    // The menu works: a new run starts with one hero and one interface.
    g.t().click("Start");
    g.step(3);
    EXPECT_EQ(g->activeSceneIndex(), 2);
    EXPECT_EQ(countTagged(g, "Player"), 1);
    EXPECT_EQ(countTagged(g, "HUD"), 1);
}

TEST(ThirdBossRun, TheCreditsRollToTheirEndAndGoBackToTheMenu) {
    shipped::Game g(kTheEnd);
    auto* roll = g->findComponent<CreditsRoll>();
    ASSERT_NE(roll, nullptr);
    g.t().stepSeconds(10);
    EXPECT_EQ(g->activeSceneIndex(), kTheEnd) << "still rolling";
    g.t().stepSeconds(20);
    EXPECT_EQ(g->activeSceneIndex(), kMainMenu);
    EXPECT_EQ(countTagged(g, "Player"), 0);
}

}  // namespace
