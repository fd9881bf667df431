// The Minotaur's difficulty as shipped: the scripted player of the end-to-end fight, with
// nothing bought and with one level of each upgrade, over a few seeds.
#include "app/input_script.h"
#include "app/shipped_run/shipped_game.h"
#include "hero/player_attack.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "platform/core/random.h"

namespace {

using namespace platform;

struct Outcome {
    bool bossDown = false;
    bool heroAlive = false;
    double seconds = 0;
};

/// Plays the arena through the fight script until the Minotaur or the hero is gone (at most
/// 3 minutes). `upgraded`: boots, bow and arrows bought once each, as the carried hero brings
/// them in from the shop.
Outcome fight(std::uint64_t seed, bool upgraded) {
    Random::seed(seed);
    shipped::Game g(11);
    Ref<Object> hero = g->findWithTag("Player");
    Ref<Object> boss = g.at("MinotaurBoss");
    if (upgraded) {
        hero->getComponent<Unit>()->damage = 2;
        hero->getComponent<PlayerAttack>()->fireRate = 0.4f;
        hero->getComponent<PlayerMovement>()->BASE_MOVEMENT = 1.5f;
    }
    std::vector<std::string> errors;
    auto script = app::loadInputScript(QUIVER_SCRIPTS "/minotaur_fight.txt", errors);
    EXPECT_TRUE(script) << (errors.empty() ? "" : errors.front());
    if (!script) return {};
    app::InputScriptPlayer player(std::move(*script));
    const double start = g->time().unscaledTime;
    while (hero && boss && g->time().unscaledTime - start < 180) {
        player.deliverUntil(g->time().unscaledTime - start, [&g](const app::InputCommand& c) {
            ScriptedInput& in = g->scriptedInput();
            in.active = true;
            if (c.kind == app::InputCommand::Kind::Move) in.move = {c.x, c.y};
            if (c.kind == app::InputCommand::Kind::Attack) in.attackDown = c.down;
        });
        g.step();
    }
    return {!boss, static_cast<bool>(hero), g->time().unscaledTime - start};
}

TEST(MinotaurBalance, ARunWithUpgradesWinsMostFightsAndOneWithoutStruggles) {
    int upgradedWins = 0, bareWins = 0;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        const Outcome up = fight(seed, true);
        const Outcome bare = fight(seed, false);
        if (up.bossDown && up.heroAlive) {
            ++upgradedWins;
            EXPECT_LT(up.seconds, 60) << "an upgraded hero wins quickly or not at all";
        }
        bareWins += bare.bossDown && bare.heroAlive;
    }
    EXPECT_GE(upgradedWins, 4) << "one level of each upgrade should beat the Minotaur";
    EXPECT_LE(bareWins, 2) << "with nothing bought the Minotaur should win most fights";
}

}  // namespace
