/*
 * Plays hits on the hero through real collisions and scene loads, then reads the outcome from the
 * unit, the stored preferences and the interface. DieRig adds an ally template, a hit effect and
 * empty scenes to HeroRig. Preferences and templates have to be in place before the hero is made,
 * because its components pick them up then. After that a test sends in an enemy or a boss piece,
 * steps the engine, and checks whether the hero is away, back or removed.
 */
#include "hazards/fire_elem_move.h"
#include "hero/boss_stage.h"
#include "hero_rig.h"
#include "platform/physics/box_collider2d.h"

namespace hero_test {
namespace {

struct DieRig : HeroRig {
    DieRig() {
        // Scenes 0 to 17 exist but build nothing, so a load adds no objects of its own to the
        // counts.
        for (int i = 0; i < 18; ++i)
            t->scenes().set(i, "scene " + std::to_string(i), [](Engine&) {});
        // `ally` is filled here because makeHero copies it into the hero's FireElem field; setting
        // it later would leave that hero without an ally.
        Object& allyTemplate = t->createTemplate("FireElem");
        allyTemplate.addComponent<FireElemMove>();
        ally.root = &allyTemplate;
        Object& hit = t->createTemplate("Hit");
        hitEffect.root = &hit;
    }

    Object& makeHeroWithEffect(Vec3 at = {}) {
        Object& h = makeHero(at);
        // Despite its name the field takes an object template: the boss stage test later finds the
        // spawned object by the name "Hit".
        die->hitSound = hitEffect;
        return h;
    }
    /// An ordinary enemy's body running at the hero from the right.
    Object& runningEnemy(Vec3 at) {
        Object& e = makeEnemy(at);
        // From x 3.5 to a hero at x 2 the two circles of radius 0.25 are 1 unit apart, which 5
        // units a second closes in about ten frames.
        e.addComponent<Rigidbody2D>().setVelocity({-5, 0});
        e.addComponent<CircleCollider2D>().radius = 0.25f;
        e.addComponent<UnitEnemy>();
        return e;
    }
    /// Steps until the hero is away or gone (at most a second).
    void stepUntilHit() {
        // A Ref turns empty when its object is removed, so the loop ends both for a hero switched
        // off and for one deleted; a plain pointer would dangle in the second case.
        const Ref<Object> h = hero;
        for (int i = 0; i < 50 && h && h->activeSelf(); ++i) t.step();
    }
    std::vector<Object*> alliesInPlay() {
        std::vector<Object*> out;
        // An object waiting for removal is still listed until its frame ends, so it has to be
        // filtered out.
        for (const auto& o : t->objects())
            if (o->name() == "FireElem" && !o->removalRequested()) out.push_back(o.get());
        return out;
    }
    void enter(int scene) {
        t->loadScene(scene);
        t.step();
    }

    TemplateRef hitEffect;
};

class DieTest : public ::testing::Test, public DieRig {};

TEST_F(DieTest, AnEnemysTouchTakesTheHeroAwayAndBringsItBackAtTheOriginThreeSecondsLater) {
    makeHero({2, 2, 0});
    Ref<Object> enemy = runningEnemy({3.5f, 2, 0});
    stepUntilHit();
    ASSERT_FALSE(hero->activeSelf());
    EXPECT_EQ(unit->currentHP, 2);
    EXPECT_EQ(t->prefs().getInt("PlayerLife"), 2);
    EXPECT_EQ(hud->hpText->text, "2");
    // With the enemy gone, the hit points checked after the return can reflect only the first
    // touch.
    t->remove(*enemy);

    // Checks at 2.9 and then 3.1 seconds bracket the three-second delay without depending on the
    // exact frame.
    t.stepSeconds(2.9);
    EXPECT_FALSE(hero->activeSelf());
    t.stepSeconds(0.2);
    ASSERT_TRUE(hero->activeSelf());
    EXPECT_EQ(hero->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(unit->currentHP, 2);
    EXPECT_FALSE(panel->activeSelf());
}

// A stored life of 1 makes the first touch fatal. Speed1 starts at 0 so that its return to 1
// proves the reset ran, while Control and Settings must come through it unchanged.
TEST_F(DieTest, TheLastHitEndsTheRunWithTheGameOverAndTheProgressReset) {
    joystickMode();
    t->prefs().setInt("PlayerLife", 1);
    t->prefs().setInt("Speed1", 0);
    t->prefs().setFloat("Settings", 0.3f);
    makeHero({2, 2, 0});
    t.step();
    ASSERT_EQ(alliesInPlay().size(), 1u);
    Ref<Object> heroRef = hero;
    runningEnemy({3.5f, 2, 0});
    stepUntilHit();

    EXPECT_FALSE(heroRef);  // removed at the end of the hit's frame
    EXPECT_TRUE(t.log().contains("Сработало дед и респ"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(moveStick->object().activeSelf());
    EXPECT_FALSE(aimStick->object().activeSelf());
    EXPECT_FALSE(button->object().activeSelf());
    EXPECT_TRUE(alliesInPlay().empty());
    auto& prefs = t->prefs();
    EXPECT_EQ(prefs.getInt("PlayerLife"), 3);
    EXPECT_EQ(prefs.getInt("Speed1"), 1);
    EXPECT_EQ(prefs.getString("Control"), "true");
    EXPECT_FLOAT_EQ(prefs.getFloat("Settings"), 0.3f);
    // Four seconds outlasts the three-second delay that brings back a hero who still has life.
    t.stepSeconds(4);  // no respawn after a death
    EXPECT_EQ(t->findWithTag("Player"), nullptr);
}

TEST_F(DieTest, ABossStageCostsOneHitPointOnTheSpot) {
    struct Case {
        const char* name;
        bool trigger;
    };
    for (const Case c : {Case{"trigger", true}, Case{"solid body", false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own rig; in a shared one the second case would start with the life
        // and the effect left by the first.
        DieRig fresh;
        fresh.makeHeroWithEffect({1, 1, 0});
        fresh.t.step();
        Object& piece = fresh.t->createObject("BossPiece");
        // The box's left edge is at 1.5 - 0.25 = 1.25, exactly where the hero's circle ends (1 +
        // 0.25).
        piece.transform().setPosition({1.5f, 1, 0});  // its box touches the hero's circle
        auto& box = piece.addComponent<BoxCollider2D>();
        box.size = {0.5f, 0.5f};
        box.isTrigger = c.trigger;
        piece.addComponent<BossStage>();
        fresh.t.step(2);
        EXPECT_EQ(fresh.unit->currentHP, 2);
        EXPECT_EQ(fresh.hud->hpText->text, "2");
        // Unlike an enemy's touch, this hit neither switches the hero off nor sends it to the
        // origin.
        EXPECT_TRUE(fresh.hero->activeSelf());
        EXPECT_NEAR(fresh.hero->transform().position().x, 1, 0.05f);
        Ref<Object> effect = fresh.t->find("Hit");
        ASSERT_TRUE(effect);
        EXPECT_NEAR(effect->transform().position().x, 1, 0.05f);
        fresh.t.stepSeconds(2.1);
        EXPECT_FALSE(effect);
    }
}

TEST_F(DieTest, AlliesComeOnlyInJoystickModeAndSleepWhileTheHeroIsAway) {
    joystickMode();
    makeHero({2, 2, 0});
    auto allies = alliesInPlay();
    ASSERT_EQ(allies.size(), 1u);
    EXPECT_EQ(allies[0]->transform().position(), (Vec3{1, 0.2f, 0}));
    t.step();  // the ally's first frame marks it to travel with the hero
    // Entering scene 5 adds no ally; scenes 7 and 12 add one each, and those already in play
    // survive the loads.
    enter(5);
    EXPECT_EQ(alliesInPlay().size(), 1u);
    enter(7);
    EXPECT_EQ(alliesInPlay().size(), 2u);
    enter(12);
    EXPECT_EQ(alliesInPlay().size(), 3u);

    // The loads have moved the hero to a level start, so it is put back where the enemy's run will
    // meet it.
    hero->transform().setPosition({2, 2, 0});
    runningEnemy({3.5f, 2, 0});
    stepUntilHit();
    for (Object* a : alliesInPlay()) EXPECT_TRUE(a->getComponent<FireElemMove>()->isSleep);
    t.stepSeconds(3.1);
    ASSERT_TRUE(hero->activeSelf());
    for (Object* a : alliesInPlay()) EXPECT_FALSE(a->getComponent<FireElemMove>()->isSleep);
}

// No Control key is stored, which means button mode; the scenes are the two that add allies in
// joystick mode.
TEST_F(DieTest, ButtonModeNeverMakesAnAlly) {
    makeHero();
    enter(7);
    enter(12);
    EXPECT_TRUE(alliesInPlay().empty());
}

}  // namespace
}  // namespace hero_test
