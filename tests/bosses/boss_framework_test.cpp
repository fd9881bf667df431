// The boss bar's three states with its reward, and the hurt by name on the hero.
#include "bosses/boss_damage.h"
#include "bosses/fill_amount_boss.h"
#include "hero/hero_rig.h"
#include "platform/physics/box_collider2d.h"
#include "testkit/expect.h"

namespace {

using namespace platform;
using hero_test::HeroRig;

// The bar tests wire a bar by hand to a boss, two totems, the exit, a merchant and a reward
// template, then step frames and watch what changes as the boss is hurt or dies. Exit and merchant
// start inactive, so their becoming active is the bar's doing. The hurt tests put BossDamage on
// the hero, lay named boxes over it and read the hit points, saved preferences, log and panel.
// Both rely on stepping, because contacts and removals take effect only as frames run.
struct BossArena : HeroRig {
    Object* boss = nullptr;
    UnitBoss* bossUnit = nullptr;
    FillAmountBoss* bar = nullptr;
    Object* totems[2] = {};
    Object* exitText = nullptr;
    Object* exitObject = nullptr;
    Object* merchant = nullptr;

    explicit BossArena(bool isMerchant = true) {
        makeHero({0, -4, 0});
        boss = &t->createObject("SandGiant");
        boss->transform().setPosition({1, 2, 0});
        bossUnit = &boss->addComponent<UnitBoss>();
        bossUnit->currentHP = 20;
        for (int i = 0; i < 2; ++i) totems[i] = &t->createObject("Totem");
        exitText = &t->createObject("ExitText");
        exitObject = &t->createObject("Exit");
        merchant = &t->createObject("Merchant");
        for (Object* o : {exitText, exitObject, merchant}) o->setActive(false);
        Object& money = t->createTemplate("BossMoney");

        Object& barObject = t->createObject("BossBar");
        barObject.addComponent<UIImage>();
        bar = &barObject.addComponent<FillAmountBoss>();
        bar->SandGiant = boss;
        bar->unitBoss = bossUnit;
        bar->totem = {Ref<Object>(totems[0]), Ref<Object>(totems[1])};
        bar->txtExit = exitText;
        bar->objExit = exitObject;
        bar->isMerchant = isMerchant;
        bar->Merchant = merchant;
        bar->DropBossMoney.root = &money;
    }
    float fill() { return t->find("BossBar")->getComponent<UIImage>()->fillAmount; }
    int drops() {
        int n = 0;
        // Counts the rewards in the scene by name and leaves out those already marked for removal.
        for (const auto& o : t->objects())
            if (o->name() == "BossMoney" && !o->removalRequested()) ++n;
        return n;
    }
    // Deals exactly the hit points left, so it also kills a boss that was hurt before, such as one
    // down to 15 of 20.
    void killBoss() { bossUnit->TakeDamage(bossUnit->currentHP); }
};

TEST(FillAmountBoss, FollowsTheBossThenPaysOnceAndLetsTheMerchantInWhenTheFieldIsClear) {
    BossArena a;
    // This enemy outlives the boss and so keeps the merchant out until it is removed.
    Object& straggler = a.makeEnemy({3, 3, 0});
    // The first frame lets the bar take the boss's 20 hit points as its maximum; damage dealt
    // earlier would lower that base.
    a.t.step();
    EXPECT_FLOAT_EQ(a.bar->maxHP(), 20);
    EXPECT_FLOAT_EQ(a.fill(), 1);
    a.bossUnit->TakeDamage(5);
    // The boss leaves its starting place so that the reward's position shows where it last stood.
    // The 5 damage leaves 15 of 20, hence the fill of 0.75.
    a.boss->transform().setPosition({2, 1.5f, 0});
    a.t.step();
    EXPECT_FLOAT_EQ(a.fill(), 0.75f);

    a.killBoss();
    a.t.step(2);  // gone at the end of the frame; the bar sees it in the next one
    EXPECT_EQ(a.drops(), 1);
    EXPECT_EQ(a.t->find("BossMoney")->transform().position(), (Vec3{2, 1.5f, 0}));
    EXPECT_FLOAT_EQ(a.fill(), 0);
    EXPECT_EQ(a.t->find("Totem"), nullptr);
    EXPECT_TRUE(a.exitText->activeSelf());
    EXPECT_TRUE(a.exitObject->activeSelf());
    EXPECT_FALSE(a.merchant->activeSelf());  // an enemy still stands
    ASSERT_NE(a.t->findComponent<FillAmountBoss>(), nullptr);

    // The bar stays alive while it waits for the field to clear, so these frames show that it does
    // not pay again on each of them.
    a.t.step(30);
    EXPECT_EQ(a.drops(), 1);
    EXPECT_FALSE(a.merchant->activeSelf());
    a.t->remove(straggler);
    a.t.step(2);
    EXPECT_TRUE(a.merchant->activeSelf());
    EXPECT_EQ(a.t->findComponent<FillAmountBoss>(), nullptr);
    EXPECT_EQ(a.drops(), 1);
}

TEST(FillAmountBoss, WithoutMerchantTheBarJustEnds) {
    BossArena a(false);
    a.t.step();
    a.killBoss();
    // With no merchant to wait for, the bar ends within these frames, after the exit has opened
    // and the reward has dropped.
    a.t.step(3);
    EXPECT_FALSE(a.merchant->activeSelf());
    EXPECT_TRUE(a.exitObject->activeSelf());
    EXPECT_EQ(a.t->findComponent<FillAmountBoss>(), nullptr);
    EXPECT_EQ(a.drops(), 1);
}

TEST(FillAmountBoss, TheDropFallsWhereTheBossStoodWhenTheHeroLastSawIt) {
    BossArena a;
    a.t.step();
    a.boss->transform().setPosition({-3, 1, 0});
    a.t.step();
    a.t->remove(*a.hero);
    // The hero has to be gone before the boss moves again, or the bar would still take note of the
    // new place.
    a.t.step();
    a.boss->transform().setPosition({4, 4, 0});
    // A bar still following would show 17 of 20, or 0.85.
    a.bossUnit->TakeDamage(3);
    a.t.step();
    EXPECT_FLOAT_EQ(a.fill(), 1);  // no hero: the bar stands still
    a.killBoss();
    a.t.step(2);
    ASSERT_EQ(a.drops(), 1);
    EXPECT_EQ(a.t->find("BossMoney")->transform().position(), (Vec3{-3, 1, 0}));
}

// A hero with BossDamage wired to the rig's HUD, panel and sticks. The constructor steps one frame
// so that the components are running before a test alters hit points or texts.
struct Hurt : HeroRig {
    BossDamage* damage = nullptr;
    Label* life = nullptr;

    Hurt() {
        makeHero({0, 0, 0});
        life = hud->hpText.get();
        damage = &hero->addComponent<BossDamage>();
        damage->txtLife = life;
        damage->playerHUD = hud;
        damage->PanelOver = panel;
        damage->JoystickMove = &moveStick->object();
        damage->JoystickAttack = &aimStick->object();
        t.step();
    }
    /// A piece named `name` laid over the hero: a solid box or a trigger.
    void touch(const std::string& name, bool trigger) {
        Object& piece = t->createObject(name);
        piece.transform().setPosition({0.4f, 0.1f, 0});
        auto& box = piece.addComponent<BoxCollider2D>();
        box.size = {0.5f, 0.5f};
        box.isTrigger = trigger;
        // Two frames let the contact happen. The piece is then removed and one more frame run, so
        // that it is gone before the caller checks the result.
        t.step(2);
        t->remove(piece);
        t.step();
    }
};

TEST(BossDamage, HurtsByExactNameOnBodiesAndByTheMeteorOnTriggers) {
    struct Case {
        const char* name;
        bool trigger;
        bool hurts;
    };
    // The near misses differ by case, a "(Clone)" suffix, a trailing space or a longer word.
    // Meteor hurts only as a trigger and SandBullet only as a body, so each is tried both ways.
    const Case cases[] = {
        {"SandBullet", false, true},  {"Mummy", false, true},
        {"SandGiant", false, true},   {"MinotaurBoss", false, true},
        {"sandbullet", false, false}, {"SandBullet(Clone)", false, false},
        {"Mummy ", false, false},     {"Meteor", false, false},
        {"Meteor", true, true},       {"SandBullet", true, false},
        {"Meteorite", true, false},   {"Rock", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.trigger ? " (trigger)" : " (body)"));
        // A new rig for every row starts again at 3 hit points, so one hit always leaves 2.
        Hurt h;
        // A marker the game would not write: finding "3" afterwards proves that even a harmless
        // contact refreshed the text.
        h.life->text = "?";
        h.touch(c.name, c.trigger);
        EXPECT_EQ(h.unit->currentHP, c.hurts ? 2 : 3);
        EXPECT_EQ(h.t->prefs().getInt("PlayerLife"), c.hurts ? 2 : 3);
        // The life text shows the hit points found at the contact (before its damage), except
        // where the hurt also refreshed the stat display.
        if (!c.hurts) {
            EXPECT_EQ(h.life->text, "3");
        }
        EXPECT_FALSE(h.panel->activeSelf());
    }
}

TEST(BossDamage, TheLastHitPointEndsTheRunAndResetsTheProgress) {
    Hurt h;
    // These values stand for a run in progress, so the reset has something to undo. Control is a
    // setting and not progress, and must survive it.
    h.t->prefs().setInt("Speed2", 0);
    h.t->prefs().setInt("AttackDamage1", 0);
    h.t->prefs().setInt("PlayerCoin", 40);
    h.t->prefs().setFloat("PlayerMoveSpeed", 2.1f);
    h.t->prefs().setString("Control", "true");
    h.unit->currentHP = 1;
    // Switched on first so that finding it inactive later shows the defeat turned it off.
    h.aimStick->object().setActive(true);
    Ref<Object> hero = h.hero;
    h.touch("SandBullet", false);
    EXPECT_FALSE(hero);
    EXPECT_TRUE(h.t.log().contains("босс санд дамедж"));
    EXPECT_TRUE(h.panel->activeSelf());
    EXPECT_FALSE(h.moveStick->object().activeSelf());
    EXPECT_FALSE(h.aimStick->object().activeSelf());
    testkit::expectNewRunProgress(h.t->prefs());
    EXPECT_EQ(h.t->prefs().getString("Control"), "true");
}

TEST(BossDamage, TwoHitsInTheStepOfTheDefeatResetOnce) {
    Hurt h;
    h.unit->currentHP = 1;
    // Both pieces are placed before any frame runs, so both touch the hero in the same step, and
    // either alone would take the last hit point.
    for (const char* name : {"SandBullet", "Mummy"}) {
        Object& piece = h.t->createObject(name);
        piece.transform().setPosition({0.3f, 0.1f, 0});
        piece.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    }
    h.t.step(2);
    EXPECT_EQ(h.t.log().count("босс санд дамедж"), 1);
    // A reset stores 3 lives. The second hit must not write a lower number over it.
    EXPECT_EQ(h.t->prefs().getInt("PlayerLife"), 3);
}

}  // namespace
