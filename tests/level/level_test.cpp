/*
 * Tests the wave timer, the pause screen, the choice of controls and the hero spawner in small
 * worlds built by hand, without shipped scenes. Each test owns its engine, so stored preferences,
 * time scale and log lines do not leak from one to the next. The timer tests share Arena, which
 * wires a TimeManager to one enemy template and one spawn point; they advance its clock and then
 * read the enemies, the exit and the time left. The other tests create the few objects their
 * component refers to and check which of them are active.
 */
#include <gtest/gtest.h>

#include "level/control_named.h"
#include "level/hero_spawner.h"
#include "level/pause_esc.h"
#include "level/time_manager.h"
#include "platform/core/random.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// A minimal level with steps of 0.1 s. The exit and its text start hidden, so finding them active
// later proves that the timer opened them.
struct Arena {
    testkit::TestEngine t{0.1f};
    Object* hero;
    Object* exitText;
    Object* exitObject;
    Object* enemyTemplate;
    TimeManager* timer;

    explicit Arena(float startingTime, int waveSize = 2, bool withBar = false) {
        hero = &t->createObject("Hero");
        hero->setTag("Player");
        exitText = &t->createObject("ExitText");
        exitObject = &t->createObject("Exit");
        exitText->setActive(false);
        exitObject->setActive(false);
        enemyTemplate = &t->createTemplate("Enemy");
        enemyTemplate->setTag("Enemy");

        // The timer is set up on a template and copied at the end, so the live TimeManager begins
        // with its pickers, exit and times in place. Tests can still change the live copy before
        // the first step, as the merchant test does.
        Object& pickers = t->createTemplate("Pickers");
        auto& prefabs = t->createObject("Prefabs", &pickers).addComponent<ObjectRandomizer>();
        prefabs.objectInfos.push_back({Ref<Object>(enemyTemplate), 1});
        Object& point = t->createObject("Spawn", &pickers);
        // Off the origin, so an enemy left at the default position would fail the position check.
        point.transform().setLocalPosition({3, 2, 0});
        auto& points = t->createObject("Points", &pickers).addComponent<ObjectRandomizer>();
        points.objectInfos.push_back({Ref<Object>(point), 1});
        if (withBar) pickers.addComponent<UIImage>();
        auto& tm = pickers.addComponent<TimeManager>();
        tm.prefabRandomizer = prefabs;
        tm.spawnRandomizer = points;
        tm.txtExit = *exitText;
        tm.objExit = *exitObject;
        tm.startingTime = startingTime;
        tm.minRng = waveSize;
        // One above the wave size: for waveSize 2 the range is given as 2 and 3, and the wave test
        // counts on two enemies.
        tm.maxRng = waveSize + 1;
        timer = t->instantiate(pickers).getComponent<TimeManager>();
    }
    // The template carries the Enemy tag too but is not counted, as the 0 expected before the
    // first wave shows.
    size_t enemies() { return t->findAllWithTag("Enemy").size(); }
    void killAll() {
        for (Object* e : t->findAllWithTag("Enemy")) t->remove(*e);
    }
};

TEST(TimeManager, WavesComeOnScheduleAndTheExitWaitsForTheLastEnemy) {
    Arena a(5);  // the time runs out during the first wave's spawns
    a.t.stepSeconds(3.95);
    EXPECT_EQ(a.enemies(), 0u);
    a.t.stepSeconds(0.1);  // 4 s: the first enemy, at the spawn point
    ASSERT_EQ(a.enemies(), 1u);
    EXPECT_EQ(a.t->findWithTag("Enemy")->transform().position(), (Vec3{3, 2, 0}));
    a.t.stepSeconds(1.0);  // the wave goes on although the time is over
    EXPECT_EQ(a.enemies(), 2u);
    // By now 3.95 + 0.1 + 1.0 = 5.05 s have passed against a starting time of 5, so the clock is
    // used up. The exit is still closed because two enemies are alive.
    EXPECT_LE(a.timer->timeLeft, 0);
    EXPECT_FALSE(a.exitObject->activeSelf());
    a.killAll();
    a.t.step(2);
    EXPECT_TRUE(a.exitObject->activeSelf());
    EXPECT_TRUE(a.exitText->activeSelf());
    // The timer can no longer be found once the exit is open, so a.timer is not used from here on.
    // The 20 s that follow are five times the wait before the first wave.
    EXPECT_EQ(a.t->findComponent<TimeManager>(), nullptr);
    a.t.stepSeconds(20);
    EXPECT_EQ(a.enemies(), 0u);  // no wave after the exit opened
}

TEST(TimeManager, TheClockStandsStillWhileTheHeroIsAway) {
    Arena a(10);
    a.t.stepSeconds(1);
    const float left = a.timer->timeLeft;
    a.hero->setActive(false);
    // As long as the whole starting time, so a running clock would be down to zero, and well past
    // the 4 s at which the first enemy is due.
    a.t.stepSeconds(10);
    EXPECT_FLOAT_EQ(a.timer->timeLeft, left);
    EXPECT_EQ(a.enemies(), 0u);  // no hero, no spawns
    a.hero->setActive(true);
    a.t.stepSeconds(0.5);
    EXPECT_LT(a.timer->timeLeft, left);
}

TEST(TimeManager, NoTimeOpensTheExitAtOnceAndResetsAPause) {
    Arena a(0);
    // Set before the first step, as if the previous level had been left while paused. The timer
    // has to restore the scale to 1 when it starts.
    a.t->setTimeScale(0);
    a.t.step(2);
    EXPECT_EQ(a.t->time().timeScale, 1);
    EXPECT_TRUE(a.exitObject->activeSelf());
}

TEST(TimeManager, TheBarDrainsWithTheTimeLeft) {
    Arena a(10, 2, true);
    auto* bar = a.timer->object().getComponent<UIImage>();
    a.t.stepSeconds(3);
    // The fill is the time left divided by the starting time: after 3 of 10 s it is 7 / 10 = 0.7.
    // The tolerance of 0.02 in the next check equals 0.2 s, or two steps.
    EXPECT_NEAR(bar->fillAmount, a.timer->timeLeft / 10, 1e-5);
    EXPECT_NEAR(bar->fillAmount, 0.7f, 0.02f);
}

TEST(TimeManager, TheMerchantComesOnlyWhereTheLevelHasOne) {
    // Both runs assign a merchant, so the flag is the only difference between them. A starting
    // time of 0 opens the exit within two steps.
    for (const bool isMerchant : {false, true}) {
        Arena a(0);
        Object& merchant = a.t->createObject("Merchant");
        merchant.setActive(false);
        a.timer->Merchant = merchant;  // set, but only shown where the level says so
        a.timer->isMerchant = isMerchant;
        a.t.step(2);
        ASSERT_TRUE(a.exitObject->activeSelf());
        EXPECT_EQ(merchant.activeSelf(), isMerchant);
    }
}

TEST(PauseEsc, PauseHidesTheControlsAndResumeShowsTheSavedMode) {
    for (bool joystick : {false, true}) {
        testkit::TestEngine t;
        // The mode is stored as text: "true" is the joystick, "false" the button. The scene starts
        // to match, with the attack control of the other mode hidden.
        t->prefs().setString("Control", joystick ? "true" : "false");
        t->createObject("Hero").setTag("Player");
        Object& move = t->createObject("Move");
        Object& aim = t->createObject("Aim");
        Object& button = t->createObject("Attack");
        Object& panel = t->createObject("Panel");
        (joystick ? button : aim).setActive(false);
        auto& p = t->createObject("Pause").addComponent<PauseEsc>();
        p.panel = panel;
        p.JoystickMove = move;
        p.JoystickAttack = aim;
        p.ButtonkAttack = button;
        t.step();
        EXPECT_FALSE(panel.activeSelf());

        p.Pause();
        EXPECT_EQ(t->time().timeScale, 0);
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_FALSE(move.activeSelf() || aim.activeSelf() || button.activeSelf());
        // The same call toggles back. No frame runs between the calls and the checks, so pausing
        // and resuming must take effect at once. Resuming shows just the attack control of the
        // stored mode; showing whatever was hidden would bring up both.
        p.Pause();
        EXPECT_EQ(t->time().timeScale, 1);
        EXPECT_TRUE(move.activeSelf());
        EXPECT_EQ(aim.activeSelf(), joystick);
        EXPECT_EQ(button.activeSelf(), !joystick);
    }
}

TEST(ControlNamed, AFreshInstallStartsInButtonModeAndTheChoiceIsStored) {
    testkit::TestEngine t;
    Object& joy = t->createObject("JoyOption");
    Object& btn = t->createObject("ButtonOption");
    joy.setActive(false);
    btn.setActive(false);
    Object& holderTemplate = t->createTemplate("Controls");
    auto& c = holderTemplate.addComponent<ControlNamed>();
    c.Joystick = joy;
    c.Button = btn;
    // The checks follow without a step, so the new copy must already have picked its mode during
    // instantiate. Nothing is stored under "Control" yet, which is the case of a fresh install.
    auto& live = *t->instantiate(holderTemplate).getComponent<ControlNamed>();
    EXPECT_TRUE(t.log().contains("При запуске кнопка"));
    EXPECT_TRUE(btn.activeSelf());
    live.SetJoystick();
    EXPECT_EQ(t->prefs().getString("Control"), "true");
    EXPECT_TRUE(joy.activeSelf());
    EXPECT_FALSE(btn.activeSelf());
    EXPECT_TRUE(t.log().contains("Теперь управление: джойстик"));
}

}  // namespace

namespace {

TEST(HeroSpawner, CreatesAHeroOnlyWhenNoneIsCarried) {
    testkit::TestEngine t;
    Object& heroTemplate = t->createTemplate("Hero");
    heroTemplate.setTag("Player");
    // Builds either scene, so the second load brings a new spawner with the same hero template.
    auto makeLevel = [&](Engine& e) {
        e.createObject("Spawner").addComponent<HeroSpawner>().heroTemplate.root = heroTemplate;
    };
    t->scenes().set(2, "level", makeLevel);
    t->scenes().set(3, "next", makeLevel);
    t->loadScene(2);
    t.step();
    ASSERT_EQ(t->findAllWithTag("Player").size(), 1u);
    // Without this the first hero would go with its scene and the new spawner would make another.
    // The count would be 1 again and would say nothing about a carried hero.
    t->keepAcrossLoads(*t->findWithTag("Player"));
    t->loadScene(3);
    t.step();
    EXPECT_EQ(t->findAllWithTag("Player").size(), 1u);
}

}  // namespace
