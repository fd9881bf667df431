// The two spike traps: their rhythms as tables of times, and what entering a live zone does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "hazards/dungeon_trap.h"
#include "hazards/trap_damage.h"
#include "hero/hero_rig.h"
#include "hero/unit.h"
#include "hero/unit_enemy.h"
#include "platform/physics/box_collider2d.h"

namespace {

using namespace platform;
using hero_test::HeroRig;

// Adds one trap to the hero's scene and keeps pointers to its zone and animator. A second call of
// trap() would point them at the newer trap.
struct TrapRig : HeroRig {
    template <class Trap>
    Trap& trap(Vec3 at, float timeStart = 1) {
        Object& o = t->createObject("Trap");
        o.transform().setPosition(at);
        auto& box = o.addComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {1, 1};
        box.setEnabled(false);  // as the shipped traps start: harmless
        anim = &o.addComponent<Animator>();
        auto& tr = o.addComponent<Trap>();
        // The branch is chosen at compile time because these fields are set on DungeonTrap only.
        // For TrapDamage, timeStart has no effect.
        if constexpr (std::is_same_v<Trap, DungeonTrap>) {
            tr.animTrap = *anim;
            tr._timeStart = timeStart;
        }
        zone = &box;
        return tr;
    }
    /// Steps until `seconds` of game time since the trap's first frame.
    void at(double seconds) { t.stepSeconds(seconds - elapsed), elapsed = seconds; }

    BoxCollider2D* zone = nullptr;  // the trap's damage zone
    Animator* anim = nullptr;
    // The time at() has reached so far. at() steps only the difference, so its times must not go
    // backwards.
    double elapsed = 0;
};

TEST(Traps, DungeonTrapCycleWithItsStartDelay) {
    struct Sample {
        double at;
        bool live;
        bool raised;  // the animation's "isActive"
    };
    for (float t0 : {1.0f, 2.0f}) {
        SCOPED_TRACE("_timeStart " + std::to_string(t0));
        TrapRig fresh;
        fresh.trap<DungeonTrap>({5, 5, 0}, t0);
        fresh.t.step();  // the first frame starts the loop
        fresh.elapsed = 0;
        // The samples lie 0.1 s to either side of the changes. The spikes rise at t0, the zone
        // goes live at t0 + 1, the spikes drop at t0 + 3.5 and the zone goes dead at t0 + 4.5. The
        // next rise is at t0 + 7, so the start delay applies once and the cycle repeats every 7 s.
        const Sample table[] = {
            {t0 - 0.1, false, false}, {t0 + 0.1, false, true},  {t0 + 0.9, false, true},
            {t0 + 1.1, true, true},   {t0 + 3.4, true, true},   {t0 + 3.6, true, false},
            {t0 + 4.4, true, false},  {t0 + 4.6, false, false}, {t0 + 7.1, false, true},
            {t0 + 7.9, false, true},  {t0 + 8.1, true, true},   {t0 + 11.6, false, false}};
        for (const Sample& s : table) {
            fresh.at(s.at);
            EXPECT_EQ(fresh.zone->enabled(), s.live) << "at " << s.at;
            EXPECT_EQ(fresh.anim->GetBool("isActive"), s.raised) << "at " << s.at;
        }
    }
}

TEST(Traps, TrapDamageIsLiveAtOnceThenAlternatesByHalves) {
    TrapRig f;
    f.trap<TrapDamage>({5, 5, 0});
    f.t.step();
    // The zone switches every 2.5 s, at 2.5, 5, 7.5 and 10. The rig left it disabled, so being
    // live at 0.1 s shows that the trap itself turned it on.
    const std::pair<double, bool> table[] = {{0.1, true}, {2.4, true}, {2.6, false}, {4.9, false},
                                             {5.1, true}, {7.4, true}, {7.6, false}, {10.1, true}};
    for (auto [when, live] : table) {
        f.at(when);
        EXPECT_EQ(f.zone->enabled(), live) << "at " << when;
    }
}

TEST(Traps, AHeroEnteringALiveZoneIsHitOnceAndTheLifeLabelShowsIt) {
    for (bool dungeon : {true, false}) {
        SCOPED_TRACE(dungeon ? "DungeonTrap" : "TrapDamage");
        TrapRig f;
        f.makeHero({-3, 0, 0});
        auto& label = f.t->createObject("LifeLabel").addComponent<Label>();
        // A text no hit would write, so the "2" at the end must come from the trap's hit.
        label.text = "old";
        f.die->txtLife = label;
        if (dungeon)
            f.trap<DungeonTrap>({0, 0, 0}, 0);
        else
            f.trap<TrapDamage>({0, 0, 0});
        // With no start delay the dungeon trap is live from 1 s to 4.5 s, and the other from the
        // start to 2.5 s. Both therefore stay live until the check at 2.2 s, and one entry costs
        // one life: 3 - 1 = 2.
        f.t.stepSeconds(1.2);  // both zones are live now
        ASSERT_TRUE(f.zone->enabled());
        f.hero->transform().setPosition({0, 0, 0});
        f.t.stepSeconds(1.0);  // standing inside: no further hits
        EXPECT_EQ(f.unit->currentHP, 2);
        EXPECT_EQ(label.text, "2");
    }
}

TEST(Traps, TheLastLifeLostToATrapEndsTheRun) {
    for (bool dungeon : {true, false}) {
        TrapRig f;
        // The saved values go in before makeHero(), so that the hero starts with a single life.
        f.t->prefs().setInt("PlayerLife", 1);
        f.t->prefs().setInt("PlayerCoin", 9);
        f.makeHero({-3, 0, 0});
        if (dungeon)
            f.trap<DungeonTrap>({0, 0, 0}, 0);
        else
            f.trap<TrapDamage>({0, 0, 0});
        f.t.stepSeconds(1.2);
        f.hero->transform().setPosition({0, 0, 0});
        f.t.step(3);
        EXPECT_EQ(f.t->findWithTag("Player"), nullptr);
        EXPECT_TRUE(f.panel->activeSelf());
        // The default of -1 tells a coin count reset to 0 from one that is missing.
        EXPECT_EQ(f.t->prefs().getInt("PlayerCoin", -1), 0);
    }
}

TEST(Traps, ObjectsWithoutAUnitPassUnharmed) {
    TrapRig f;
    f.makeHero({-5, 0, 0});
    f.trap<DungeonTrap>({0, 0, 0}, 0);
    Object& enemy = f.makeEnemy({3, 0, 0});
    auto& body = enemy.addComponent<Rigidbody2D>();
    enemy.addComponent<CircleCollider2D>().radius = 0.25f;
    // The enemy has health, but in a UnitEnemy and not in the Unit that the traps hurt.
    auto& hp = enemy.addComponent<UnitEnemy>();
    hp.currentHP = 2;
    f.t.stepSeconds(1.2);
    ASSERT_TRUE(f.zone->enabled());
    body.setVelocity({-3, 0});  // walks straight through the live zone
    // At 3 units per second the enemy goes from x = 3 to about -3 and crosses the zone, [-0.5,
    // 0.5], roughly 2 to 2.5 s into the run, while it is live. Ending left of -1 proves it got
    // through.
    f.t.stepSeconds(2);
    EXPECT_LT(enemy.transform().position().x, -1);
    EXPECT_EQ(hp.currentHP, 2);
    EXPECT_EQ(f.unit->currentHP, 3);
}

}  // namespace
