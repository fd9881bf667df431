// The sand levels' difficulty as shipped: a hero that holds the attack button and never moves
// gets through Sand 1, but the crowds of Sand 3 and Sand 4 catch it.
#include <gtest/gtest.h>

#include "app/shipped_run/shipped_game.h"
#include "hero/unit.h"
#include "level/time_manager.h"
#include "platform/core/random.h"

namespace {

using namespace platform;

constexpr int kSand1 = 2, kSand3 = 4, kSand4 = 5;

/// Lives a still hero holding attack in button mode loses in `scene` until the exit opens, the
/// run ends or, with `firstLossOnly`, the first life is lost (at most 90 s).
int livesLostStandingStill(int scene, std::uint64_t seed, bool firstLossOnly) {
    Random::seed(seed);
    shipped::Game g(scene);
    Ref<Object> hero = g->findWithTag("Player");
    if (!hero) {
        ADD_FAILURE() << "scene " << scene << " made no hero";
        return 0;
    }
    ScriptedInput& in = g->scriptedInput();
    in.active = true;
    in.attackDown = true;
    int lost = 0, life = hero->getComponent<Unit>()->currentHP;
    const double start = g->time().unscaledTime;
    while (g->findComponent<TimeManager>() && g->time().unscaledTime - start < 90) {
        g.step();
        if (!hero) return lost + life;  // the last life: the run is over
        const int now = hero->getComponent<Unit>()->currentHP;
        if (now < life) lost += life - now;
        life = now;  // a heart that lands on the hero counts too
        if (firstLossOnly && lost > 0) break;
    }
    return lost;
}

TEST(SandDifficulty, AHeroThatStandsStillHoldsSandOneButLosesLivesInSandThreeAndFour) {
    int sand1Losses = 0;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (livesLostStandingStill(kSand1, seed, false) > 0) ++sand1Losses;
        EXPECT_GE(livesLostStandingStill(kSand3, seed, true), 1) << "Sand 3 let it stand";
        EXPECT_GE(livesLostStandingStill(kSand4, seed, true), 1) << "Sand 4 let it stand";
    }
    EXPECT_LE(sand1Losses, 1) << "Sand 1 should be gentle: seeds where standing still cost a life";
}

}  // namespace
