/*
 * Checks how the hero's attack turns input into arrows, and how the standalone shooter does so
 * without a hero. A test picks the mode before makeHero(), then holds the button or pushes the
 * stick, steps the engine and reads heading, speed and damage off the arrows in flight. Timing
 * rests on frames of 0.02 s and a shot clock that ticks in the first frame and then about every
 * 0.52 s. The hero's clock runs on without a target, while the standalone shooter's waits for one,
 * so their late shots fall differently.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "hero/target_system.h"
#include "hero_rig.h"

namespace hero_test {
namespace {

using AttackTest = HeroTest;

// Taken from the velocity, not the rotation, so that tests can compare the two. The result lies
// between -180 and 180 degrees: straight down is -90, not 270.
float headingOf(const Object& arrow) {
    const Vec2 v = arrow.getComponent<Rigidbody2D>()->velocity();
    return std::atan2(v.y, v.x) * kRadToDeg;
}
float speedOf(const Object& arrow) {
    return arrow.getComponent<Rigidbody2D>()->velocity().length();
}
int damageOf(const Object& arrow) {
    return arrow.getComponent<BulletShot>()->_damage;
}

TEST_F(AttackTest, ButtonModeShootsTheNearestEnemyOnEveryTickWhileHeld) {
    makeHero();
    // The farther enemy is created first, so simply taking the first one found would fail.
    makeEnemy({3, 0}, "far");
    Object& near = makeEnemy({0, -2}, "near");
    button->OnPointerDown();
    t.step(100);  // two seconds: ticks at about 0.02, 0.54, 1.06 and 1.58 s
    EXPECT_TRUE(button->object().activeSelf());
    EXPECT_FALSE(aimStick->object().activeSelf());
    EXPECT_EQ(attack->closest(), &near);
    const auto shots = liveArrows();
    // A fifth tick would come at about 2.1 s, just after the two seconds end.
    ASSERT_EQ(shots.size(), 4u);
    for (Object* a : shots) {
        EXPECT_NEAR(headingOf(*a), -90, 1e-3f);
        EXPECT_NEAR(a->transform().rotationZ(), -90, 1e-3f);
        EXPECT_NEAR(speedOf(*a), 10.0f / 2, 1e-3f);  // impulse 10 on a mass of 2
        EXPECT_EQ(damageOf(*a), unit->damage);
    }
    EXPECT_GT(sounds(), 0);
    EXPECT_TRUE(anim->GetBool("isShoot"));
    EXPECT_FLOAT_EQ(anim->GetFloat("HorizontalAttack"), 0);
}

TEST_F(AttackTest, ButtonModeWaitsForATickAndForATargetAndForThePress) {
    makeHero();
    button->OnPointerDown();
    // The first tick is spent although nobody is there. That is why the enemy added at 0.2 s is
    // not shot at until the tick at 0.54 s, inside frames 21 to 30.
    t.step(10);  // held, but nobody to shoot; the clock ticked at the first frame
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sounds(), 0);
    EXPECT_FALSE(anim->GetBool("isShoot"));

    makeEnemy({2, 0});
    t.step(10);  // frame 20: the next tick is at about 0.54 s
    EXPECT_EQ(arrows(), 0);
    t.step(10);
    EXPECT_EQ(arrows(), 1);

    button->OnPointerUp();
    t.step(50);  // a tick at about 1.06 s passes with the button up
    EXPECT_EQ(arrows(), 1);
}

// With no distance there is no direction to shoot in, so neither the arrow nor the shooting pose
// appears, yet the sound is played.
TEST_F(AttackTest, AnEnemyOnTheHerosSpotGetsNoArrowButTheShotSounds) {
    makeHero({1, 1, 0});
    makeEnemy({1, 1, 0});
    button->OnPointerDown();
    t.step();
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sounds(), 1);
    EXPECT_FALSE(anim->GetBool("isShoot"));
}

TEST_F(AttackTest, EqualDistancesGoToTheEnemyFoundFirst) {
    makeHero();
    // The first three enemies are all at distance 2. A later one must be strictly closer to
    // replace the one already chosen.
    Object& first = makeEnemy({2, 0}, "first");
    makeEnemy({-2, 0}, "second");
    makeEnemy({0, 2}, "third");
    makeEnemy({0, 5}, "farther");
    button->OnPointerDown();
    t.step();
    EXPECT_EQ(attack->closest(), &first);
}

TEST_F(AttackTest, JoystickModeShootsWhereTheStickPointsAndNotAtRest) {
    joystickMode();
    makeHero();
    makeEnemy({3, 0});
    // An arbitrary mark: if it is still there after 20 frames, the resting stick wrote nothing.
    anim->SetFloat("HorizontalAttack", 0.25f);
    t.step(20);
    EXPECT_TRUE(aimStick->object().activeSelf());
    EXPECT_FALSE(button->object().activeSelf());
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sounds(), 0);
    EXPECT_FLOAT_EQ(anim->GetFloat("HorizontalAttack"), 0.25f);  // not written at rest

    aimStick->setInput({-0.3f, 0.3f});  // a half push counts as a full one
    t.step(10);                         // past the tick at about 0.54 s
    const auto shots = liveArrows();
    ASSERT_EQ(shots.size(), 1u);
    // The stick decides, not the enemy, which stands to the right at 0 degrees. The input (-0.3,
    // 0.3) is scaled to length 1, about (-0.71, 0.71), hence the full speed of 5 and the animator
    // value below.
    EXPECT_NEAR(headingOf(*shots[0]), 135, 1e-3f);
    EXPECT_NEAR(shots[0]->transform().rotationZ(), 135, 1e-3f);
    EXPECT_NEAR(speedOf(*shots[0]), 5, 1e-3f);
    EXPECT_EQ(damageOf(*shots[0]), unit->damage);
    EXPECT_NEAR(anim->GetFloat("HorizontalAttack"), -std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(sounds(), 1);
}

TEST_F(AttackTest, AZeroIntervalShootsInEveryFrame) {
    joystickMode();
    makeHero();
    // With an interval of 0, any later moment is due, so each of the five frames gives one arrow.
    attack->fireRate = 0;
    aimStick->setInput({1, 0});
    t.step(5);
    EXPECT_EQ(arrows(), 5);
}

TEST_F(AttackTest, WithTheTimeStoppedAZeroIntervalShootsNoMore) {
    joystickMode();
    makeHero();
    attack->fireRate = 0;
    aimStick->setInput({1, 0});
    t.step(3);
    const int shot = arrows();
    ASSERT_EQ(shot, 3);
    t->setTimeScale(0);  // the pause
    // Ten more frames pass at the same game time, and a shot needs a time later than the last one.
    t.step(10);
    EXPECT_EQ(arrows(), shot);
}

TEST_F(AttackTest, TheSpreadIsThreeArrowsAlongTheFirePoints) {
    struct Case {
        const char* name;
        bool joystick;
        float speed;  // impulse / mass
        // Whether the arrows carry the hero's damage; if not, they are expected to keep 7.
        bool heroDamage;
    };
    const Case cases[] = {
        {"button mode", false, 5.0f / 2, false},
        {"joystick mode", true, 10.0f / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroRig fresh;
        if (c.joystick) fresh.joystickMode();
        fresh.makeHero();
        fresh.makeEnemy({0, 3});
        fresh.attack->isShotGun = true;
        // Both inputs are given in both modes, and both mean straight up, so only the mode can
        // cause the differences in speed and damage.
        fresh.button->OnPointerDown();
        fresh.aimStick->setInput({0, 1});
        fresh.t.step();
        auto shots = fresh.liveArrows();
        ASSERT_EQ(shots.size(), 3u);
        std::vector<float> headings;
        for (Object* a : shots) {
            // Rounding to whole degrees removes float noise, so the list can be compared exactly.
            // It is sorted because the order in which the three arrows appear does not matter: 90
            // and 20 to either side.
            headings.push_back(std::round(headingOf(*a)));
            EXPECT_NEAR(a->transform().rotationZ(), headingOf(*a), 1e-3f);
            EXPECT_NEAR(speedOf(*a), c.speed, 1e-3f);
            EXPECT_EQ(damageOf(*a), c.heroDamage ? fresh.unit->damage : 7);
        }
        std::sort(headings.begin(), headings.end());
        EXPECT_EQ(headings, (std::vector<float>{70, 90, 110}));
        EXPECT_NEAR(fresh.attack->FirePoint->transform().rotationZ(), 90, 1e-3f);
        EXPECT_EQ(fresh.sounds(), 1);
        EXPECT_TRUE(fresh.anim->GetBool("isShoot"));
    }
}

TEST_F(AttackTest, TheStandaloneShooterHoldsFireWhileTheTimeStands) {
    // There is no hero in this scene, so the arrow template is made here, before the shooter is
    // given it.
    makeArrow();
    auto& shooter = t->createObject("Turret").addComponent<TargetSystem>();
    shooter.bulletPrefab.root = arrowTemplate;
    shooter.fireRate = 0;
    makeEnemy({0, 2});
    t.step(3);
    const int shot = arrows();
    ASSERT_GT(shot, 0);
    t->setTimeScale(0);
    t.step(10);
    EXPECT_EQ(arrows(), shot);
}

TEST_F(AttackTest, TheStandaloneShooterOnlyRunsItsClockWhileItHasATarget) {
    makeArrow();
    Object& turret = t->createObject("Turret");
    auto& shooter = turret.addComponent<TargetSystem>();
    shooter.bulletPrefab.root = arrowTemplate;
    // Held by Ref, as the enemy is removed halfway through the test.
    Ref<Object> enemy = makeEnemy({0, 2});
    t.step();
    ASSERT_EQ(arrows(), 1);
    EXPECT_NEAR(headingOf(*liveArrows()[0]), 90, 1e-3f);
    t->remove(*enemy);
    t.step(39);  // 0.8 s: past the next due time, with nobody to shoot
    EXPECT_EQ(arrows(), 1);
    makeEnemy({2, 0});
    // This is frame 41, at 0.82 s. Had the clock ticked without a target at about 0.52 s, the next
    // shot would not be due until after 1 s, and the count would still be 1.
    t.step();  // due since 0.52 s, so it shoots at once
    EXPECT_EQ(arrows(), 2);
}

}  // namespace
}  // namespace hero_test
