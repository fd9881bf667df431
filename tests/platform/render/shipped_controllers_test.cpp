// The game's own controllers react to the parameters the game code writes.
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {

// Runs the shipped animator controllers through the parameters and state names that drive them.
// make() puts a named controller on a new object and steps once, so a test can read the starting
// state at once. Tests then set parameters or call Play, let time pass, and check the state and
// the sprite it shows. The renderer pointer follows the latest make(), so sprite checks must come
// before the next call.
class ShippedControllerTest : public RenderTest {
  protected:
    Animator& make(const char* controller) {
        Object& o = t->createObject(controller);
        renderer = &o.addComponent<SpriteRenderer>();
        auto& a = o.addComponent<Animator>();
        std::string error;
        a.controller.ptr = t->assets().get<AnimatorController>(controller, error);
        EXPECT_TRUE(a.controller) << error;
        t.step();
        return a;
    }
    SpriteRenderer* renderer = nullptr;
};

TEST_F(ShippedControllerTest, HeroFacesTheWayItWalksAndShoots) {
    Animator& a = make("hero");
    EXPECT_EQ(a.currentState(), "IdleRight");
    a.SetFloat("Horizontal", -0.7f);
    a.SetFloat("Speed", 1);
    t.step();
    EXPECT_EQ(a.currentState(), "WalkLeft");
    EXPECT_TRUE(renderer->flipX);
    // Horizontal is left at -0.7, so only the speed changes here.
    a.SetFloat("Speed", 0);
    t.step();
    EXPECT_EQ(a.currentState(), "IdleLeft");  // keeps facing left when it stops
    // Aims right while Horizontal still says left: the shot's own direction has to win.
    a.SetFloat("HorizontalAttack", 0.5f);
    a.SetTrigger("isShoot");
    t.step();
    EXPECT_EQ(a.currentState(), "ShootRight");
    EXPECT_FALSE(renderer->flipX);
    // Long enough for the shot to end. The idle state then keeps the shot's direction, although
    // Horizontal is still negative.
    t.stepSeconds(0.3);
    EXPECT_EQ(a.currentState(), "IdleRight");
}

TEST_F(ShippedControllerTest, EnemiesDieOnDeadWithinTheirDeathTime) {
    for (const char* kind : {"scorpion", "skeleton", "wolf", "mummy"}) {
        Animator& a = make(kind);
        a.SetBool("Dead", true);
        t.stepSeconds(0.55);
        EXPECT_EQ(a.currentState(), "Die") << kind;
        // An ends-with check: "_death_2" has 8 characters, so its first match must start 8 before
        // the end. It is the frame with index 2, so the animation has reached its third picture.
        EXPECT_EQ(renderer->sprite.name.find("_death_2"), renderer->sprite.name.size() - 8) << kind;
    }
}

TEST_F(ShippedControllerTest, SpikeTrapsRiseOnTheBoolAndOnRequest) {
    Animator& bool_driven = make("spike_trap");
    bool_driven.SetBool("isActive", true);
    t.stepSeconds(0.5);  // the rise is the warning second
    // rfind with position 0 can only match at the very start, which makes this a prefix check.
    EXPECT_EQ(renderer->sprite.name.rfind("hazards/spikes_warn_", 0), 0u);
    // 1.1 seconds in total since the bool was set, past the one second rise.
    t.stepSeconds(0.6);
    EXPECT_EQ(bool_driven.currentState(), "TrapNoHide");
    EXPECT_EQ(renderer->sprite.name, "hazards/spikes_live_0");
    bool_driven.SetBool("isActive", false);
    t.stepSeconds(0.5);  // sinking spikes still look live
    EXPECT_EQ(renderer->sprite.name.rfind("hazards/spikes_sink_", 0), 0u);
    t.stepSeconds(0.6);
    EXPECT_EQ(bool_driven.currentState(), "TrapHide");

    Animator& named = make("spike_trap_named");
    // Both calls come before the next step; the state named last is the one expected a second
    // later.
    named.Play("TrapActive");
    named.Play("TrapNoHide");
    t.stepSeconds(1);
    EXPECT_EQ(named.currentState(), "TrapNoHide");
    EXPECT_EQ(renderer->sprite.name, "hazards/spikes_live_0");
    named.Play("TrapDeactive");
    named.Play("TrapHide");
    t.stepSeconds(1);
    EXPECT_EQ(renderer->sprite.name, "hazards/spikes_hidden_0");
    t.stepSeconds(1.2);  // the last half second before the spikes come up warns
    EXPECT_EQ(renderer->sprite.name.rfind("hazards/spikes_warn_", 0), 0u);
    // Covers the log of the whole test, so it speaks for both controllers.
    EXPECT_FALSE(t.log().contains(LogLevel::Warning, "does not declare"));
}

}  // namespace
