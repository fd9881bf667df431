/*
 * Pushes the movement stick and measures how far the hero travels and what its animator is told.
 * The stick is read in a frame and the body moves from the next physics step on, so the tests
 * allow a frame before they measure. The last test flips the bonus flags on a bare component, with
 * no hero around it.
 */
#include "hero_rig.h"

namespace hero_test {
namespace {

// Only the stick's direction counts, not how far it is pushed. A push of (-0.3, 0.3) has length
// 0.424 and becomes (-0.707, 0.707), so in one second at 1.3 the hero moves 0.919 on each axis.
TEST_F(HeroTest, AnyDeflectionWalksAtFullSpeedInItsDirection) {
    struct Case {
        const char* name;
        Vec2 stick;
        Vec2 direction;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"straight right", {1, 0}, {1, 0}},
        {"barely touched up", {0, 0.001f}, {0, 1}},
        {"half diagonal", {-0.3f, 0.3f}, {-d, d}},
        {"full diagonal", {0.7071f, -0.7071f}, {d, -d}},
    };
    makeHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveStick->setInput(c.stick);
        t.step();  // read in the frame, walked from the next physics step on
        // The hero walks on from case to case, so the distance is taken from where this one
        // begins.
        const Vec2 from = hero->transform().position().xy();
        t.step(50);  // one second
        const Vec2 moved = hero->transform().position().xy() - from;
        EXPECT_NEAR(moved.x, c.direction.x * 1.3f, 1e-3f);
        EXPECT_NEAR(moved.y, c.direction.y * 1.3f, 1e-3f);
        EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1);
        EXPECT_NEAR(anim->GetFloat("Horizontal"), c.direction.x, 1e-5f);
    }
}

TEST_F(HeroTest, ReleasingTheStickStopsTheWalkAndTheAnimationInOneFrame) {
    makeHero();
    moveStick->setInput({-1, 0});
    t.step(10);
    moveStick->setInput({});
    t.step();
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0);
    EXPECT_FLOAT_EQ(anim->GetFloat("Horizontal"), 0);
    // Taken after the frame that saw the release, so a last step of walking within that frame is
    // allowed.
    const Vec3 stopped = hero->transform().position();
    t.step(10);
    EXPECT_NEAR(hero->transform().position().x, stopped.x, 1e-4f);
}

// Animation follows the stick and movement follows BASE_MOVEMENT, so a speed of 0 still shows a
// walking hero that stays in place.
TEST_F(HeroTest, ZeroSpeedTurnsTheAnimationButStaysPut) {
    makeHero({2, 3, 0});
    movement->BASE_MOVEMENT = 0;
    moveStick->setInput({-1, 0});
    t.step(20);
    EXPECT_FLOAT_EQ(anim->GetFloat("Horizontal"), -1);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1);
    EXPECT_NEAR(hero->transform().position().x, 2, 1e-4f);
    EXPECT_NEAR(hero->transform().position().y, 3, 1e-4f);
}

TEST_F(HeroTest, PlacingTheHeroWhileItWalksDoesNotPullItBack) {
    // A respawn or a scene entry moves the object; the walk must continue from there.
    makeHero({5, 5, 0});
    moveStick->setInput({1, 0});
    t.step(5);
    hero->transform().setPosition({0, -4, 0});
    t.step(5);
    // Five frames of 0.02 seconds at 1.3 give 0.13 from the new place; a walk that kept its own
    // position would jump back to about x 5.
    EXPECT_NEAR(hero->transform().position().x, 5 * 0.02f * 1.3f, 1e-3f);
    EXPECT_NEAR(hero->transform().position().y, -4, 1e-3f);
    // The body is checked as well as the transform, since the two must agree after the object is
    // placed by hand.
    EXPECT_NEAR(rb->position().x, 5 * 0.02f * 1.3f, 1e-3f);
}

TEST(PlayerBonus, FlipsInvertTheirOwnFlagOnly) {
    testkit::TestEngine t;
    auto& b = t->createObject("Hero").addComponent<PlayerBonus>();
    b.FlipSpeed();
    b.FlipShotGun();
    // The second flip undoes the first, so isShotGun ends false while the flags flipped once end
    // true.
    b.FlipShotGun();
    b.FlipWheel();
    EXPECT_TRUE(b.isMoveSpeed);
    EXPECT_FALSE(b.isShotGun);
    EXPECT_TRUE(b.isWheel);
    EXPECT_FALSE(b.isAttackSpeed);
    EXPECT_FALSE(b.isSandPower);
}

}  // namespace
}  // namespace hero_test
