// The run across launches, on the shipped menu, levels and hero: the menu's Continue goes back
// to the level a run was left in with what it bought, Start begins a new run, and every way a
// run ends leaves nothing to continue.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/shipped_run/shipped_game.h"
#include "bosses/boss_damage.h"
#include "hero/battle_hud.h"
#include "hero/die_and_respawn.h"
#include "hero/fucking_trash.h"
#include "hero/player_movement.h"
#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "level/game_assets.h"
#include "platform/ui/rect_transform.h"

using namespace platform;

namespace {

constexpr int kMenu = 0, kSand1 = 2, kSand4 = 5, kDungeon1 = 7, kPlantBoss = 16, kEnd = 17;

using Value = std::variant<int, float, std::string>;
// The type held matters as much as the number, because it decides how the key is stored and is
// compared when it is read back.
struct Key {
    const char* name;
    Value value;
};

// A run left in Sand 4 after buying the first boots and the first arrows, with a life lost
// and coins in hand.
const std::vector<Key> kMidRun = {
    {"PlayerLife", 2},
    {"PlayerCoin", 9},
    {"PlayerDamage", 2},
    {"PlayerMoveSpeed", 1.5f},
    {"PlayerAttackSpeed", 0.5f},
    {"Speed1", 0},
    {"Speed2", 1},
    {"Speed3", 1},
    {"AttackSpeed1", 1},
    {"AttackSpeed2", 1},
    {"AttackSpeed3", 1},
    {"AttackDamage1", 0},
    {"AttackDamage2", 1},
    {"AttackDamage3", 1},
    {"Control", std::string("false")},
    {"Settings", 0.4f},
    {"RunScene", kSand4},
};

// A variant holds one alternative at a time, so exactly one of the three setters runs for each
// key.
void write(PreferenceStore& p, const std::vector<Key>& keys) {
    for (const Key& k : keys) {
        if (const int* i = std::get_if<int>(&k.value)) p.setInt(k.name, *i);
        if (const float* f = std::get_if<float>(&k.value)) p.setFloat(k.name, *f);
        if (const std::string* s = std::get_if<std::string>(&k.value)) p.setString(k.name, *s);
    }
}

// Finds out a key's type by asking for an int, then a float, each with a default that stands for
// "not this type". For Settings, getInt gives back -12345, so getFloat is tried and yields 0.4.
// Test data must therefore never use either default as a real value.
std::optional<Value> read(const PreferenceStore& p, const char* key) {
    if (!p.hasKey(key)) return std::nullopt;
    if (int i = p.getInt(key, -12345); i != -12345) return Value{i};
    if (float f = p.getFloat(key, -1e9f); f != -1e9f) return Value{f};
    return Value{p.getString(key)};
}

void expectStored(const PreferenceStore& p, const std::vector<Key>& keys) {
    // Type and value must both match, and a missing key counts as a mismatch. EXPECT does not stop
    // the loop, so one run lists every wrong key.
    for (const Key& k : keys) EXPECT_EQ(read(p, k.name), std::optional<Value>(k.value)) << k.name;
}

bool shows(shipped::Game& g, std::string_view path) {
    Object* o = g.at(path);
    // A path that leads nowhere counts as not shown, and so does an object whose parent is
    // switched off.
    return o && o->activeInHierarchy();
}

Object& hero(shipped::Game& g) {
    Object* h = g->findWithTag("Player");
    EXPECT_NE(h, nullptr);
    return *h;
}

// Checked in both directions: a stored run comes through the menu untouched, and an empty store
// does not gain the keys listed.
TEST(ContinueRun, OpeningTheMenuChangesNoProgressKey) {
    {
        shipped::Game g(kMenu, [](PreferenceStore& p) { write(p, kMidRun); });
        g.step(30);
        expectStored(g->prefs(), kMidRun);
    }
    shipped::Game fresh(kMenu);
    fresh.step(30);
    for (const char* key : {"PlayerLife", "PlayerCoin", "PlayerMoveSpeed", "Speed1", "RunScene"})
        EXPECT_FALSE(fresh->prefs().hasKey(key)) << key;
}

// Continue depends on RunScene holding a number that names a level. Of the values tried, 5 and 16
// qualify, while 0, 1, 17, 99, a missing key and the string "5" do not.
TEST(ContinueRun, OfferedOnlyWhenARunWasLeftMidway) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> store;
        int lands;  // where the column's top button leads: Continue's level, or Start's
    };
    const Case cases[] = {
        {"a fresh install", [](PreferenceStore&) {}, kSand1},
        {"a run that ended", [](PreferenceStore& p) { p.setInt("RunScene", 0); }, kSand1},
        {"left in Sand 4", [](PreferenceStore& p) { p.setInt("RunScene", kSand4); }, kSand4},
        {"left in the plant boss's arena",
         [](PreferenceStore& p) { p.setInt("RunScene", kPlantBoss); }, kPlantBoss},
        {"the how-to-play scene", [](PreferenceStore& p) { p.setInt("RunScene", 1); }, kSand1},
        {"the end scene", [](PreferenceStore& p) { p.setInt("RunScene", kEnd); }, kSand1},
        {"no such scene", [](PreferenceStore& p) { p.setInt("RunScene", 99); }, kSand1},
        {"a string", [](PreferenceStore& p) { p.setString("RunScene", "5"); }, kSand1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shipped::Game g(kMenu, c.store);
        g.step();
        // No case stores Sand 1 as the level left, so landing there can only mean that Start was
        // the top button.
        const bool offered = c.lands != kSand1;
        EXPECT_EQ(shows(g, "Menu/Continue"), offered);
        // Without Continue, Start takes its place at the top of the column.
        const auto* start = g.at("Menu/Start")->getComponent<RectTransform>();
        const auto* cont = g.at("Menu/Continue")->getComponent<RectTransform>();
        // Both sides are booleans: the two buttons must share a height exactly when Continue is
        // hidden.
        EXPECT_EQ(start->anchoredPosition.y == cont->anchoredPosition.y, !offered);
        // The keyboard's first focus lands on the column's top button; Enter presses it.
        g.t().key("Down");
        g.step();
        g.t().key("Return");
        // One frame takes the key press and the next carries out the load.
        g.step(2);
        EXPECT_EQ(g->activeSceneIndex(), c.lands);
    }
}

// The upgrades come from the store, but life and coins belong to the new hero: the stored 2 lives
// and 9 coins become 3 and 0.
TEST(ContinueRun, ContinueLoadsTheLevelLeftWithTheUpgradesAndANewHerosLifeAndCoins) {
    shipped::Game g(kMenu, [](PreferenceStore& p) { write(p, kMidRun); });
    g.step();
    g.t().click("Continue");
    g.step(2);
    ASSERT_EQ(g->activeSceneIndex(), kSand4);
    Object& h = hero(g);
    const Unit& unit = *h.getComponent<Unit>();
    EXPECT_EQ(unit.currentHP, 3);
    EXPECT_EQ(unit.currentCoin, 0);
    EXPECT_EQ(unit.damage, 2);
    EXPECT_FLOAT_EQ(h.getComponent<PlayerMovement>()->BASE_MOVEMENT, 1.5f);
    // All the other keys must be as they were, so the expected list is a copy of the stored one
    // with just these two changed.
    std::vector<Key> kept = kMidRun;
    for (Key& k : kept) {
        if (std::string(k.name) == "PlayerLife") k.value = 3;  // as a new hero stores them
        if (std::string(k.name) == "PlayerCoin") k.value = 0;
    }
    expectStored(g->prefs(), kept);
}

TEST(ContinueRun, AContinuedRunShowsTheUpgradesItBoughtOnTheHud) {
    // Boots and arrows bought (two levels of boots), the bow not.
    shipped::Game g(kMenu, [](PreferenceStore& p) {
        write(p, kMidRun);
        // A 0 marks an upgrade as bought and a 1 as still for sale. Speed1 is already 0, so this
        // makes two levels of boots, and the HUD must show the picture of the second.
        p.setInt("Speed2", 0);
    });
    g.step();
    g.t().click("Continue");
    g.step(3);
    ASSERT_EQ(g->activeSceneIndex(), kSand4);
    const BattleHUD& hud = *g.at("Run/HUD")->getComponent<BattleHUD>();
    const GameAssets& pictures = *g.at("Run/HUD")->getComponent<GameAssets>();
    EXPECT_EQ(hud.IconBuffSpeed->sprite.name, pictures.Speed2.name);
    EXPECT_EQ(hud.IconBuffDamage->sprite.name, pictures.AttackDamage1.name);
    // AttackSpeed1 is still 1, so the bow must have neither its picture nor full opacity.
    EXPECT_NE(hud.IconBuffAttack->sprite.name, pictures.AttackSpeed1.name);
    EXPECT_LT(hud.IconBuffAttack->color.a, 1.f) << "the bow stays dim";
    EXPECT_FLOAT_EQ(hud.IconBuffSpeed->color.a, 1.f);
}

// Start must undo the purchases (speed 1.5 back to 1.3, damage 2 back to 1, the Speed1 mark back
// to 1) while Control and Settings stay, and RunScene must name the new level.
TEST(ContinueRun, StartResetsTheProgressBeforeItsHeroIsCreated) {
    shipped::Game g(kMenu, [](PreferenceStore& p) { write(p, kMidRun); });
    g.step();
    g.t().click("Start");
    g.step(2);
    ASSERT_EQ(g->activeSceneIndex(), kSand1);
    expectStored(g->prefs(), {{"PlayerDamage", 1},
                              {"PlayerMoveSpeed", 1.3f},
                              {"Speed1", 1},
                              {"AttackDamage1", 1},
                              {"Control", std::string("false")},
                              {"Settings", 0.4f},
                              {"RunScene", kSand1}});
    EXPECT_FLOAT_EQ(hero(g).getComponent<PlayerMovement>()->BASE_MOVEMENT, 1.3f);
    EXPECT_LT(g.at("Run/HUD")->getComponent<BattleHUD>()->IconBuffSpeed->color.a, 1.f)
        << "a new run has bought nothing";
    // Objects are listed in creation order: the reset's before the run's.
    int progress = -1, run = -1, i = 0;
    // Finds the first object that carries the reset and the first one named "Run". The reset has
    // to come earlier, or the hero would read the old run's speed before it is replaced.
    for (const auto& o : g->objects()) {
        if (o->getComponent<FuckingTrash>() && progress < 0) progress = i;
        if (o->name() == "Run" && run < 0) run = i;
        ++i;
    }
    ASSERT_GE(progress, 0);
    EXPECT_LT(progress, run);
}

// The store says the run was left in Sand 4. Entering Dungeon 1 does not match, so progress is
// reset and the speed is 1.3; entering Sand 4 matches and keeps the bought 1.5. Either way
// RunScene then names the level entered.
TEST(ContinueRun, ALevelStartedDirectlyBeginsANewRunUnlessItIsTheOneLeft) {
    struct Case {
        int scene;
        float speed;  // the hero's after entering
    };
    for (const Case c : {Case{kDungeon1, 1.3f}, Case{kSand4, 1.5f}}) {
        SCOPED_TRACE(c.scene);
        shipped::Game g(c.scene, [](PreferenceStore& p) { write(p, kMidRun); });
        EXPECT_FLOAT_EQ(hero(g).getComponent<PlayerMovement>()->BASE_MOVEMENT, c.speed);
        EXPECT_EQ(g->prefs().getInt("RunScene"), c.scene);
    }
}

TEST(ContinueRun, EnteringALevelIsOnDiskByTheEndOfThatFrame) {
    shipped::Game g(kMenu, [](PreferenceStore& p) { write(p, kMidRun); });
    g.step();
    g.t().click("Continue");
    g.step();  // the click
    g.step();  // the load: its frame ends with the store written
    ASSERT_EQ(g->activeSceneIndex(), kSand4);
    g->prefs().setInt("RunScene", 0);  // memory only: what the file holds is what counts
    // A second store opened on the same path sees only what was written to the file, so the 0 just
    // set in memory must not appear in it.
    PreferenceStore onDisk;
    onDisk.open(g->prefs().path());  // read-only beside the running game, which holds it
    EXPECT_EQ(onDisk.getInt("RunScene"), kSand4);
    // Speed1 is rightly 0 here, so the default of -1 is needed to tell it from a key missing in
    // the file.
    EXPECT_EQ(onDisk.getInt("Speed1", -1), 0);
}

// The two game-over cases deal the fatal hit and call SetPrefs directly instead of playing out a
// collision; the third simply loads the end scene.
TEST(ContinueRun, EveryWayARunEndsLeavesNothingToContinue) {
    struct Case {
        const char* name;
        int scene;
        std::function<void(shipped::Game&)> end;
    };
    const Case cases[] = {
        {"a game over", kSand4,
         [](shipped::Game& g) {
             Unit& unit = *hero(g).getComponent<Unit>();
             unit.SetHP(1);
             unit.TakeDamage(1);
             // The killed hero is removed only when the frame ends, so it can still be found here;
             // a step before this line would lose it.
             hero(g).getComponent<DieAndRespawn>()->SetPrefs();
         }},
        {"a game over in a boss arena", kPlantBoss,
         [](shipped::Game& g) {
             Unit& unit = *hero(g).getComponent<Unit>();
             unit.SetHP(1);
             unit.TakeDamage(1);
             // In a boss arena the same reset is reached through BossDamage instead of
             // DieAndRespawn.
             hero(g).getComponent<BossDamage>()->SetPrefs();
         }},
        {"the end of the run", kPlantBoss, [](shipped::Game& g) { g->loadScene(kEnd); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store starts empty, so RunScene can come only from entering the level. The assertion
        // below makes sure there was a run to end before the test ends it.
        shipped::Game g(c.scene);
        g.step();
        ASSERT_EQ(g->prefs().getInt("RunScene"), c.scene);
        c.end(g);
        g.step(3);
        // The key must be present and hold 0; a missing key would read as -1 and fail.
        EXPECT_EQ(g->prefs().getInt("RunScene", -1), 0);
        // Going back to the menu confirms that the stored 0 really hides Continue.
        g->loadScene(kMenu);
        g.step(2);
        EXPECT_FALSE(shows(g, "Menu/Continue"));
    }
}

// Leaving through the pause menu is not an end of the run: RunScene still names Sand 4 and the
// purchases are kept.
TEST(ContinueRun, LeavingForTheMenuKeepsTheRunToContinue) {
    shipped::Game g(kMenu, [](PreferenceStore& p) { write(p, kMidRun); });
    g.step();
    g.t().click("Continue");
    g.step(3);
    // The pause menu has to be opened, and a frame must pass, before its button can be clicked.
    g.t().key("Escape");
    g.step();
    g.t().click("PauseMenu");
    g.step(3);
    ASSERT_EQ(g->activeSceneIndex(), kMenu);
    EXPECT_TRUE(shows(g, "Menu/Continue"));
    expectStored(g->prefs(), {{"RunScene", kSand4}, {"Speed1", 0}, {"PlayerMoveSpeed", 1.5f}});
}

}  // namespace
