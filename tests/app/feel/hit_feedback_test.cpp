// What a hit looks like on the shipped Sand 1: the hero's red flash, its ghost and countdown
// at the respawn point, the lost heart; an enemy's white flash and tick on every hit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/object_randomizer.h"
#include "hero/hit_flash.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "level/time_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

// Plays hits on shipped scenes and reads what they show and sound like between timed steps. Sand1
// loads scene 2 and removes its TimeManager before the first step, so the enemies the tests meet
// are the copies they ask for. Lookups by name return null for a hidden object, which is how the
// tests tell shown from hidden. The boss test needs no spawned enemy and loads its scenes
// directly.
struct Sand1 : testkit::ShippedLevel {
    Sand1() : ShippedLevel(2) {
        if (auto* timer = t->findComponent<TimeManager>()) t->remove(*timer);  // no waves
        t.step();
    }
    /// A copy of the level's first wave enemy at `where`.
    Object& enemy(Vec3 where) {
        // Removing the timer leaves the Waves object and its randomizer in place, so the template
        // can still be read here.
        const ObjectInfo& info = t->find("Waves")->getComponent<ObjectRandomizer>()->objectInfos[0];
        return t->instantiate(*info.obj, where, Quat{});
    }
    // Turns seconds into steps of 0.02 s, so 0.5 s is 25 steps. Rounding keeps a quotient that
    // lands just under a whole number from losing a step.
    void seconds(float s) { t.step(static_cast<int>(std::lround(s / 0.02f))); }
    Object* shown(const char* name) { return t->find(name); }  // active objects only
};

}  // namespace

TEST(HitFeedback, TheHerosHitFlashesAndItsGhostCountsDownAtTheRespawnPoint) {
    Sand1 l;
    Object* hero = l.hero();
    ASSERT_NE(hero, nullptr);
    // The hero is moved off the origin so that a ghost at (0, 0) proves it stands at the respawn
    // point and not where the hit happened.
    hero->transform().setPosition({3, 2, 0});
    const int before = hero->getComponent<Unit>()->currentHP;
    EXPECT_EQ(l.shown("Ghost"), nullptr);
    EXPECT_EQ(l.shown("Countdown"), nullptr);
    l.enemy({3, 2, 0});
    l.t.step(2);
    ASSERT_EQ(hero->getComponent<Unit>()->currentHP, before - 1) << "the touch took a heart";

    EXPECT_GT(l.t->find("HitFlash")->getComponent<UIImage>()->color.a, 0.2f);
    ASSERT_NE(l.shown("LostHeart"), nullptr);
    Object* ghost = l.shown("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_FLOAT_EQ(ghost->transform().position().x, 0);
    EXPECT_FLOAT_EQ(ghost->transform().position().y, 0);
    ASSERT_NE(l.shown("Countdown"), nullptr);
    EXPECT_EQ(l.shown("Countdown")->getComponent<Label>()->text, "3");

    l.seconds(0.5f);
    EXPECT_FLOAT_EQ(l.t->find("HitFlash")->getComponent<UIImage>()->color.a, 0) << "short";
    // The readings fall a little past each whole second after the hit: about 1.1 s shows 2, 2.1 s
    // shows 1, and by 3.1 s the hero is back.
    l.seconds(0.6f);
    EXPECT_EQ(l.shown("LostHeart"), nullptr);
    EXPECT_EQ(l.shown("Countdown")->getComponent<Label>()->text, "2");
    l.seconds(1.0f);
    EXPECT_EQ(l.shown("Countdown")->getComponent<Label>()->text, "1");
    l.seconds(1.0f);
    // This is the pointer taken before the hit, so the test relies on the same hero object being
    // switched back on, not a new one being made.
    EXPECT_TRUE(hero->activeSelf()) << "back in play";
    EXPECT_EQ(l.shown("Ghost"), nullptr);
    EXPECT_EQ(l.shown("Countdown"), nullptr);
}

TEST(HitFeedback, AnEnemyFlashesWhiteAndTicksOnEveryHit) {
    Sand1 l;
    Object& e = l.enemy({-6, -3, 0});
    auto* unit = e.getComponent<UnitEnemy>();
    auto* flash = e.getComponent<HitFlash>();
    auto* sprite = e.getComponent<SpriteRenderer>();
    ASSERT_NE(flash, nullptr) << "the wave enemies carry the flash";
    l.t.step();
    unit->currentHP = 5;  // room for several hits
    // The flash answers a fall in health. This step lets the raised value of 5 be seen first, so
    // that the first hit counts as a drop to 4.
    l.t.step();
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_FLOAT_EQ(sprite->flash, 0);
        unit->TakeDamage(1);  // what an arrow does
        l.t.step();
        EXPECT_GT(sprite->flash, 0.5f) << "hit " << hit;
        EXPECT_GT(e.getComponent<AudioSource>()->oneShotsPlaying(), 0) << "hit " << hit;
        // Ten steps let the flash fade out, so the next turn starts from 0 and its flash can only
        // come from its own hit.
        l.seconds(0.2f);
    }
}

TEST(HitFeedback, TheBossesFlashWhiteOnEveryHitToo) {
    struct Case {
        int scene;
        const char* boss;
    };
    for (const Case& c : {Case{6, "SandGiant"}, Case{11, "MinotaurBoss"}}) {
        SCOPED_TRACE(c.boss);
        testkit::ShippedLevel l(c.scene);
        l.t.step();
        Object* boss = l.t->find(c.boss);
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->getComponent<HitFlash>(), nullptr);
        // Health is lowered directly, without calling TakeDamage, so the flash must come from the
        // change in currentHP itself.
        boss->getComponent<UnitBoss>()->currentHP -= 1;  // what an arrow's TakeDamage does
        l.t.step();
        EXPECT_GT(boss->getComponent<SpriteRenderer>()->flash, 0.5f);
        l.t.step(10);
        EXPECT_FLOAT_EQ(boss->getComponent<SpriteRenderer>()->flash, 0);
    }
}
