// The Sand Giant's difficulty as shipped: the same scripted player, with nothing bought and
// with one level of each upgrade, over a few seeds.
#include <fstream>

#include "app/input_script.h"
#include "app/shipped_run/shipped_game.h"
#include "hero/player_attack.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "platform/core/random.h"

namespace {

using namespace platform;

struct Outcome {
    bool giantDown = false;
    bool heroAlive = false;
    int livesLost = 0;
    double seconds = 0;
};

/// Plays the arena through the loop script until the Giant or the hero is gone (at most 3
/// minutes). `upgraded`: the stats of boots, bow and arrows bought once each, as the carried
/// hero brings them in after the shop.
Outcome fight(std::uint64_t seed, bool upgraded) {
    Random::seed(seed);
    shipped::Game g(6);
    Ref<Object> hero = g->findWithTag("Player");
    Ref<Object> giant = g.at("Obstacles/SandGiant");
    if (upgraded) {
        hero->getComponent<Unit>()->damage = 2;
        hero->getComponent<PlayerAttack>()->fireRate = 0.4f;
        hero->getComponent<PlayerMovement>()->BASE_MOVEMENT = 1.5f;
    }
    const int lives = hero->getComponent<Unit>()->currentHP;
    std::vector<std::string> errors;
    auto script = app::loadInputScript(QUIVER_SCRIPTS "/sand_giant_loop.txt", errors);
    EXPECT_TRUE(script) << (errors.empty() ? "" : errors.front());
    if (!script) return {};
    app::InputScriptPlayer player(std::move(*script));
    const double start = g->time().unscaledTime;
    Outcome o;
    while (hero && giant && g->time().unscaledTime - start < 180) {
        player.deliverUntil(g->time().unscaledTime - start, [&g](const app::InputCommand& c) {
            ScriptedInput& in = g->scriptedInput();
            in.active = true;
            if (c.kind == app::InputCommand::Kind::Move) in.move = {c.x, c.y};
            if (c.kind == app::InputCommand::Kind::Attack) in.attackDown = c.down;
        });
        if (hero) o.livesLost = lives - hero->getComponent<Unit>()->currentHP;
        g.step();
    }
    o.giantDown = !giant;
    o.heroAlive = static_cast<bool>(hero);
    o.seconds = g->time().unscaledTime - start;
    return o;
}

TEST(SandGiantBalance, ARunWithUpgradesWinsAndOneWithoutStruggles) {
    int bareWins = 0;
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        const Outcome up = fight(seed, true);
        EXPECT_TRUE(up.giantDown && up.heroAlive) << "upgraded hero lost in " << up.seconds << " s";
        EXPECT_LT(up.seconds, 30);
        const Outcome bare = fight(seed, false);
        if (bare.giantDown && bare.heroAlive) {
            ++bareWins;
            EXPECT_GE(bare.livesLost, 1) << "a win with nothing bought should cost lives";
        }
    }
    EXPECT_LE(bareWins, 2) << "with nothing bought the Giant should win at least half the fights";
}

}  // namespace
