// The bot's decisions from what it sees, as a table of small scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/brain.h"

namespace {

using autoplay::Brain;
using autoplay::Controls;
using autoplay::Sight;
using platform::Vec2;

// Every table case starts from this plain field, with scene 3 and a hero, changes it, and asks a
// new Brain for one decision, which the case's own predicate judges. The two later tests call one
// Brain about 60 times per simulated second, because the detour and the pace of presses show only
// over successive calls. The hero mostly stands at the origin, so the sign of a move tells toward
// from away.
Sight field(Vec2 hero) {
    Sight s;
    s.scene = 3;
    s.hero = hero;
    return s;
}

// One row of the table: `scene` edits the default sight and `expected` looks only at the controls
// the row is about, so other outputs may change without breaking it.
struct Case {
    const char* what;
    std::function<void(Sight&)> scene;
    std::function<bool(const Controls&)> expected;
};

TEST(Brain, DecidesAsAPlayerWould) {
    const Case cases[] = {
        {"the main menu starts a run",
         [](Sight& s) {
             s.hero.reset();
             s.scene = 0;
             // The wanted button is not the first in the list, so picking by position would fail.
             s.buttons = {"HowToPlay", "Start", "Exit"};
         },
         [](const Controls& c) { return c.clicks == std::vector<std::string>{"Start"}; }},
        {"a game over plays again",
         [](Sight& s) {
             s.hero.reset();
             s.buttons = {"GameOverMenu", "Restart"};
         },
         [](const Controls& c) { return c.clicks == std::vector<std::string>{"Restart"}; }},
        {"the end scene goes back to the menu",
         [](Sight& s) {
             s.hero.reset();
             s.buttons = {"Menu"};
         },
         [](const Controls& c) { return c.clicks == std::vector<std::string>{"Menu"}; }},
        {"an enemy close by pushes the hero away",
         [](Sight& s) {
             s.enemies = {{1, 0}};
         },
         [](const Controls& c) { return c.move.x < -0.5f; }},
        {"a trap close by pushes the hero away",
         [](Sight& s) {
             // The trap lies between the hero and the exit, both up along y. A negative y means
             // the push from 0.8 units away outweighs the pull of the exit.
             s.hazards = {{0, 0.8f}};
             s.exit = Vec2{0, 6};
         },
         [](const Controls& c) { return c.move.y < 0; }},
        {"where enemies came in pushes the hero away",
         [](Sight& s) {
             s.spawns = {{0.5f, 0}};
         },
         [](const Controls& c) { return c.move.x < -0.5f; }},
        {"a spawn spot beside the open exit is no bar: no more enemies come",
         [](Sight& s) {
             // Spot and exit lie in the same direction, so a push from the spot would show as a
             // weaker or downward move. The previous row has a spot but no exit, and there it does
             // push.
             s.spawns = {{0, 0.6f}};
             s.exit = Vec2{0, 1};
         },
         [](const Controls& c) { return c.move.y > 0.9f; }},
        {"with an enemy close, the wall behind keeps the hero off it",
         [](Sight& s) {
             // Fleeing the enemy on the left would mean positive x, further to the right. The
             // expected negative x shows that keeping off the wall wins.
             s.hero = Vec2{9.9f, 0};
             s.enemies = {{7.5f, 0}};
         },
         [](const Controls& c) { return c.move.x < 0; }},
        {"the open exit draws the hero",
         [](Sight& s) {
             s.exit = Vec2{6, 0};
         },
         [](const Controls& c) { return c.move.x > 0.9f && c.clicks.empty(); }},
        {"a pickup draws the hero",
         [](Sight& s) {
             s.pickups = {{0, 5}};
         },
         [](const Controls& c) { return c.move.y > 0.9f; }},
        {"the merchant comes before the exit",
         [](Sight& s) {
             s.exit = Vec2{6, 0};
             // Exit and merchant lie on opposite sides, so the sign of x tells which one was
             // chosen.
             s.merchant = Vec2{-4, 0};
         },
         [](const Controls& c) { return c.move.x < -0.9f; }},
        {"the shop buys",
         [](Sight& s) {
             s.buttons = {"BuySpeed", "BuyAttack", "BuyDamage"};
         },
         [](const Controls& c) { return c.clicks == std::vector<std::string>{"BuyDamage"}; }},
        {"joystick mode aims at the nearest enemy",
         [](Sight& s) {
             s.aimStick = true;
             // The first enemy is about 4.24 units away and the second 8. The direction to the
             // nearer one has length 1, so each part is 3 / 4.24 = 0.7071.
             s.enemies = {{3, 3}, {-8, 0}};
         },
         [](const Controls& c) {
             return std::abs(c.aim.x - 0.7071f) < 0.01f && std::abs(c.aim.y - 0.7071f) < 0.01f &&
                    !c.attack;
         }},
        {"button mode holds attack while an enemy is about",
         [](Sight& s) {
             s.attackButton = true;
             s.enemies = {{3, 3}};
         },
         [](const Controls& c) { return c.attack && c.aim == Vec2{}; }},
        {"a boss is a target too",
         [](Sight& s) {
             s.aimStick = true;
             s.bosses = {{0, -5}};
         },
         [](const Controls& c) { return c.aim.y < -0.99f && c.move.y > 0; }},
        {"nothing to fight: no attack", [](Sight& s) { s.attackButton = true; },
         [](const Controls& c) { return !c.attack; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sight s = field({0, 0});
        c.scene(s);
        // A new Brain for each row keeps the press timing and any movement memory of one scene out
        // of the next.
        Brain brain(1);
        const Controls got = brain.decide(s, 1.0);
        EXPECT_TRUE(c.expected(got))
            << "move " << got.move.x << "," << got.move.y << " aim " << got.aim.x << ","
            << got.aim.y << " clicks " << got.clicks.size();
    }
}

// A hero that doesn't move while pushed is against something: it slides off sideways.
TEST(Brain, AStuckHeroTakesADetour) {
    Brain brain(3);
    Sight s = field({0, 0});
    s.exit = Vec2{6, 0};
    Controls c;
    // The sight is never updated, so the hero seems to stay at the origin for 1.2 seconds, some 72
    // decisions, while the exit pulls it along x. Only the last decision is checked: by then the
    // move must have a clear y part, which the exit alone would not give.
    for (double t = 1; t < 2.2; t += 1.0 / 60) c = brain.decide(s, t);
    EXPECT_GT(std::abs(c.move.y), 0.5f) << "still pushing into the wall: " << c.move.x;
}

// Presses come at a person's pace, not one per frame.
TEST(Brain, PressesAreSpacedOut) {
    Brain brain(1);
    Sight s = field({0, 0});
    s.buttons = {"BuySpeed", "BuyAttack", "BuyDamage"};
    int presses = 0;
    // Adds up every click over one second of decisions. One press per frame would give about 60.
    for (double t = 1; t < 2; t += 1.0 / 60) presses += int(brain.decide(s, t).clicks.size());
    EXPECT_GE(presses, 2);
    EXPECT_LE(presses, 3);
}

}  // namespace
