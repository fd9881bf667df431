// The carried run of the shipped hero template: its interface, pause and way out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/shipped_run/shipped_game.h"
#include "enemies/object_randomizer.h"
#include "hero/ally.h"
#include "hero/battle_hud.h"
#include "hero/die_and_respawn.h"
#include "hero/unit.h"
#include "level/pause_esc.h"
#include "powerups/power_up_coin.h"
#include "powerups/power_up_heal.h"

using namespace platform;

namespace {

// Plays Sand 1 headless and checks what a run carries with it: the hero, its interface and its
// ally. The helpers bring about what a test needs, such as a pickup from the drop table, a lost
// last life or a change of window focus. A test then steps a few frames, because input, scene
// changes and pickups take effect inside frames, and looks at the result by object path or by
// counting components.
constexpr int kSand1 = 2;

Unit& heroUnit(shipped::Game& g) {
    Object* hero = g->findWithTag("Player");
    EXPECT_NE(hero, nullptr);
    return *hero->getComponent<Unit>();
}

/// The first pick carrying T of `picker`, or of the tables its picks bring (the waves'
/// enemies bring their drop table).
template <class T>
Object* pickOf(const ObjectRandomizer& picker) {
    for (const ObjectInfo& info : picker.objectInfos) {
        if (!info.obj) continue;
        // The pick itself is tried before the tables it carries, so the search goes depth first in
        // the order of the list.
        if (info.obj->getComponent<T>()) return info.obj.get();
        for (const auto* inner : info.obj->getComponentsInChildren<ObjectRandomizer>(true))
            if (inner != &picker)
                if (Object* found = pickOf<T>(*inner)) return found;
    }
    return nullptr;
}

/// The first pickup of Sand 1's drop table that carries T.
template <class T>
Object* dropOf(shipped::Game& g) {
    for (const auto& o : g->objects())
        if (auto* picker = o->getComponent<ObjectRandomizer>())
            if (Object* found = pickOf<T>(*picker)) return found;
    return nullptr;
}

// The last hit point, as an enemy's touch ends a run.
void loseTheLastLife(shipped::Game& g) {
    Object* hero = g->findWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto& unit = *hero->getComponent<Unit>();
    // One hit point left, so the single point of damage below is the last one whatever life the
    // hero had.
    unit.SetHP(1);
    ASSERT_TRUE(unit.TakeDamage(1));
    // Called directly, so the end of the run does not depend on an enemy reaching the hero.
    hero->getComponent<DieAndRespawn>()->SetPrefs();
    g.step();
}

// A path that finds nothing counts as not shown, so a false result does not prove that the object
// exists.
bool shows(shipped::Game& g, std::string_view path) {
    Object* o = g.at(path);
    return o && o->activeInHierarchy();
}

void focus(shipped::Game& g, bool on) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = on ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    // Goes through SDL's own queue, so the event takes the same way in as a real one; the step
    // after it lets a frame pick it up.
    SDL_PushEvent(&e);
    g.step();
}

}  // namespace

TEST(ShippedRun, ACoinAndAHeartPickedUpInSand1ShowOnTheLabels) {
    shipped::Game g(kSand1);
    g.step(3);
    Unit& unit = heroUnit(g);
    auto* hud = g->findWithTag("HUD") ? g->findWithTag("HUD")->getComponent<BattleHUD>() : nullptr;
    ASSERT_NE(hud, nullptr) << "the carried interface root is not tagged \"HUD\"";
    // Practically on top of the hero, so the pickups touch it without any movement.
    const Vec3 at = g->findWithTag("Player")->transform().position() + Vec3{0, 0.3f, 0};

    Object* coin = dropOf<PowerUpCoin1>(g);
    ASSERT_NE(coin, nullptr);
    g->instantiate(*coin, at, Quat{});
    g.step(3);
    EXPECT_EQ(unit.currentCoin, 1);
    EXPECT_EQ(hud->coinText->text, "1");

    // One below the 3 expected afterwards, so that the heart has something to restore: 2 + 1 = 3.
    unit.SetHP(2);
    Object* heart = dropOf<PowerUpHeal>(g);
    ASSERT_NE(heart, nullptr);
    g->instantiate(*heart, at, Quat{});
    g.step(3);
    EXPECT_EQ(unit.currentHP, 3);
    EXPECT_EQ(hud->hpText->text, "3");
}

TEST(ShippedRun, EveryWayOutOfARunTakesAllItCarried) {
    struct Case {
        const char* name;
        std::function<void(shipped::Game&)> leave;
        int lands = 0;  // the scene it leads to
    };
    const Case cases[] = {
        {"scene 0 loaded directly", [](shipped::Game& g) { g->loadScene(0); }},
        {"the credits, scene 17", [](shipped::Game& g) { g->loadScene(17); }, 17},
        {"the pause panel's Menu",
         [](shipped::Game& g) {
             g.t().key("Escape");
             g.step();
             ASSERT_TRUE(shows(g, "Run/HUD/PausePanel"));
             g.t().click("PauseMenu");
         }},
        {"the game-over panel's Menu",
         [](shipped::Game& g) {
             loseTheLastLife(g);
             ASSERT_TRUE(shows(g, "Run/HUD/GameOver"));
             g.t().click("GameOverMenu");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joystick mode: the run carries a fire elemental ally too.
        shipped::Game g(kSand1, [](PreferenceStore& p) { p.setString("Control", "true"); });
        g.step(3);
        // Makes the zero counts below mean something: the ally was there before the run was left.
        ASSERT_EQ(g.countWith<Ally>(), 1);
        c.leave(g);
        g.step(3);
        EXPECT_EQ(g->activeSceneIndex(), c.lands);
        EXPECT_EQ(g.countWith<BattleHUD>(), 0);
        EXPECT_EQ(g.countWith<PauseEsc>(), 0);
        EXPECT_EQ(g.at("Run"), nullptr);
        EXPECT_EQ(g.countWith<Unit>(), 0);
        EXPECT_EQ(g.countWith<Ally>(), 0);

        // Leftovers of the first run would show here as a second interface or a second hero.
        g->loadScene(kSand1);  // the next run has one interface
        g.step(3);
        EXPECT_EQ(g.countWith<BattleHUD>(), 1);
        EXPECT_EQ(g.countWith<Unit>(), 1);
    }
}

TEST(ShippedRun, NoPauseOverTheGameOverPanel) {
    shipped::Game g(kSand1);
    g.step(3);
    loseTheLastLife(g);
    // Both keys are tried in the same game, so the second also finds the panel as the first key
    // left it.
    for (const char* key : {"Escape", "AC Back"}) {
        g.t().key(key);
        g.step(2);
        EXPECT_FALSE(shows(g, "Run/HUD/PausePanel")) << key;
        EXPECT_TRUE(shows(g, "Run/HUD/GameOver")) << key;
        EXPECT_FALSE(shows(g, "Run/HUD/JoystickMove")) << key;
    }
}

TEST(ShippedRun, LosingTheFocusPausesUntilThePlayerResumes) {
    shipped::Game g(kSand1);
    g.step(3);
    // An unsaved change makes the store dirty, so the clean store checked below can only come from
    // a flush.
    g->prefs().setInt("PlayerCoin", 7);
    focus(g, false);
    EXPECT_EQ(g->time().timeScale, 0);
    EXPECT_TRUE(shows(g, "Run/HUD/PausePanel"));
    EXPECT_FALSE(g->prefs().dirty()) << "the store is flushed as the focus goes";
    // Read while paused; an unchanged value after five more seconds shows that nothing hurt the
    // hero meanwhile.
    const int life = heroUnit(g).currentHP;
    // Getting the focus back does not resume by itself; only the click on Resume sets the time
    // scale to 1 again.
    focus(g, true);
    g.t().stepSeconds(5);
    EXPECT_EQ(g->time().timeScale, 0);
    EXPECT_TRUE(shows(g, "Run/HUD/PausePanel"));
    EXPECT_EQ(heroUnit(g).currentHP, life);
    g.t().click("Resume");
    g.step();
    EXPECT_EQ(g->time().timeScale, 1);
    EXPECT_FALSE(shows(g, "Run/HUD/PausePanel"));
}
