// The shipped dungeon levels: each starts on its own, its waves are the dungeon's own kinds,
// its traps start harmless and bite in their rhythm, and skeletons may leave traps.
#include <gtest/gtest.h>

#include <set>

#include "app/dungeon/shipped_level.h"
#include "enemies/mob_manager.h"
#include "hazards/dungeon_trap.h"
#include "hazards/fire_elem_move.h"
#include "hazards/trap_damage.h"
#include "hero/unit.h"
#include "hero/unit_enemy.h"
#include "level/time_manager.h"
#include "platform/physics/box_collider2d.h"
#include "platform/ui/label.h"

namespace {

using namespace platform;
using dungeon_test::ShippedLevel;

// Plays shipped dungeon scenes through ShippedLevel, whose constructor loads the scene and runs
// one frame, and whose seconds() runs further frames of 1/60 s. The tests look at live objects and
// also at the enemy templates listed in the timer's prefabRandomizer, which they read without
// spawning them. The trap tests place the hero or a trap by hand and then wait, so the order of
// moves and waits decides what they measure.
TEST(DungeonLevels, EachStartsOnItsOwnWithItsTimerWavesAndHarmlessTraps) {
    struct Level {
        int scene;
        float time;
        bool merchant;
    };
    for (Level want :
         {Level{7, 45, false}, Level{8, 50, false}, Level{9, 55, false}, Level{10, 60, true}}) {
        SCOPED_TRACE("scene " + std::to_string(want.scene));
        ShippedLevel l(want.scene);
        ASSERT_NE(l.hero(), nullptr) << "a level started directly creates its hero";
        auto* timer = l.e.findComponent<TimeManager>();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->startingTime, want.time);
        EXPECT_EQ(timer->isMerchant, want.merchant);
        EXPECT_EQ(static_cast<bool>(timer->Merchant), want.merchant);
        std::set<std::string> kinds;
        for (const ObjectInfo& info : timer->prefabRandomizer->objectInfos) {
            kinds.insert(info.obj->name());
            const int hp = info.obj->getComponent<UnitEnemy>()->currentHP;
            EXPECT_TRUE(hp == 2 || hp == 3) << info.obj->name();
        }
        EXPECT_TRUE(kinds.count("Skeleton") && kinds.count("Bat"));
        EXPECT_FALSE(kinds.count("Scorpion") || kinds.count("Snake") || kinds.count("Scarab"));
        Object* traps = l.e.find("Traps");
        ASSERT_NE(traps, nullptr);
        EXPECT_GE(traps->children().size(), 3u);
        for (Object* trap : traps->children()) {
            EXPECT_TRUE(trap->getComponent<DungeonTrap>() || trap->getComponent<TrapDamage>());
            auto* zone = trap->getComponent<BoxCollider2D>();
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->isTrigger);
            // Only a DungeonTrap must begin with its collider off; a trap with just TrapDamage
            // must have a trigger zone, but its enabled state is left open.
            if (trap->getComponent<DungeonTrap>()) {
                EXPECT_FALSE(zone->enabled()) << trap->name();
            }
        }
    }
}

TEST(DungeonLevels, InJoystickModeDungeonOneBringsASecondFireElemental) {
    for (bool joystick : {false, true}) {
        // Scene and seed are the same on both turns, so only the stored aiming mode differs.
        ShippedLevel l(7, 1, joystick);
        l.seconds(0.5);
        int allies = 0;
        // The engine's object list holds templates and inactive objects too; counting those would
        // report allies that are not in play.
        for (const auto& o : l.e.objects())
            if (!o->isTemplate() && o->activeInHierarchy() && o->getComponent<FireElemMove>())
                ++allies;
        EXPECT_EQ(allies, joystick ? 2 : 0) << (joystick ? "joystick mode" : "button mode");
    }
}

TEST(DungeonLevels, AShippedTrapTakesOneLifeAndShowsIt) {
    ShippedLevel l(7);
    Object* trap = l.e.find("Spikes1");  // _timeStart 1: live from 2 s to 5.5 s
    ASSERT_NE(trap, nullptr);
    l.seconds(2.2);
    ASSERT_TRUE(trap->getComponent<BoxCollider2D>()->enabled());
    Object* hero = l.hero();
    // The trap is already live at 2.2 s when the hero is put on it, and the wait below ends near
    // 3.2 s, well before 5.5 s. The contact therefore stays within one live period.
    hero->transform().setPosition(trap->transform().position() + Vec3{0, -0.3f, 0});
    l.seconds(1.0);
    EXPECT_EQ(hero->getComponent<Unit>()->currentHP, 2);
    EXPECT_EQ(l.e.find("Life")->getComponent<Label>()->text, "2");
}

TEST(DungeonLevels, SkeletonsMayLeaveAWarningTrapWhereTheyFall) {
    ShippedLevel l(7);
    // The wave mix picks the enemy templates.
    const auto& mix = l.e.findComponent<TimeManager>()->prefabRandomizer->objectInfos;
    // The test counts on the skeleton being first in the mix. The name check stops it if the order
    // changes, before another enemy's MobManager is read.
    Object* skeleton = mix.front().obj.get();
    ASSERT_EQ(skeleton->name(), "Skeleton");
    auto* mob = skeleton->getComponent<MobManager>();
    ASSERT_TRUE(mob->anyTrap);
    EXPECT_NE(mob->anyTrap.get()->getComponent<DungeonTrap>(), nullptr);
    // The first test already requires a Bat in this scene's mix; this loop checks only that it
    // carries no trap.
    for (const ObjectInfo& kind : mix) {
        if (kind.obj->name() == "Bat") {
            EXPECT_FALSE(kind.obj->getComponent<MobManager>()->anyTrap);
        }
    }
    // A dropped trap warns before it bites: harmless for its first two seconds.
    Object& dropped = l.e.instantiate(*mob->anyTrap.get(), Vec3{-6, -3, 0}, Quat{});
    l.seconds(1.9);
    EXPECT_FALSE(dropped.getComponent<BoxCollider2D>()->enabled());
    // The two waits straddle the switch at two seconds: 1.9 s is 6 frames before it, and 1.9 + 0.3
    // = 2.2 s is 12 frames after.
    l.seconds(0.3);
    EXPECT_TRUE(dropped.getComponent<BoxCollider2D>()->enabled());
}

}  // namespace
