/*
 * Checks that scripted input drives the same joysticks, buttons and slider that fingers do. Held
 * state (move, aim, attackDown) is read at each step and lasts until the script changes it, while
 * events are queued and used up by the next step. Clicks and value changes are counted by one
 * Counter: hits for the Play button and the slider, misses for the attack.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fixture.h"

namespace uitest {
namespace {

class ScriptTest : public UiTest {
  protected:
    // Play and the volume slider both report "Hit", so hits adds up clicks and value changes;
    // attack reports "Miss" and can be told apart.
    ScriptTest() {
        target = &t->createObject("Target");
        counter = &target->addComponent<Counter>();
        moveStick = &place("Move", 100, 500, 200, 200).addComponent<Joystick>();
        aimStick = &place("Aim", 980, 500, 200, 200).addComponent<Joystick>();
        aimStick->role = JoystickRole::Aim;
        attack = &place("Attack", 1000, 300, 100, 100).addComponent<Button>();
        attack->shortcut = ButtonShortcut::Attack;
        attack->onClick = {{Ref<Object>(target), "Counter", "Miss"}};
        play = &place("Play", 600, 300, 100, 100).addComponent<Button>();
        play->onClick = {{Ref<Object>(target), "Counter", "Hit"}};
        volume = &place("Volume", 500, 100, 300, 20).addComponent<Slider>();
        volume->onValueChanged = {{Ref<Object>(target), "Counter", "Hit"}};
        t->scriptedInput().active = true;
    }
    // Only queues the event. Nothing happens until the next step takes it, and several queued
    // events are handled in that one step.
    void event(ScriptedEvent::Kind kind, std::string name, float value = 0) {
        t->scriptedInput().events.push_back({kind, std::move(name), value});
    }

    Object* target;
    Counter* counter;
    Joystick *moveStick, *aimStick;
    Button *attack, *play;
    Slider* volume;
};

TEST_F(ScriptTest, SticksAndAttackFollowTheScript) {
    t->scriptedInput().move = {1, 0};
    // This vector has length 1 (0.36 + 0.64), so it lies on the stick's rim and comes out
    // unchanged.
    t->scriptedInput().aim = {-0.6f, 0.8f};
    t->scriptedInput().attackDown = true;
    t.step();
    EXPECT_EQ(moveStick->Direction(), (Vec2{1, 0}));
    EXPECT_EQ(aimStick->Direction(), (Vec2{-0.6f, 0.8f}));
    EXPECT_TRUE(attack->pressed());

    t->scriptedInput().attackDown = false;
    t->scriptedInput().move = {};
    t.step();
    EXPECT_FALSE(attack->pressed());
    // Press and release together make one click, although the script never named the button: the
    // Attack shortcut links them.
    EXPECT_EQ(counter->misses, 1);
    EXPECT_EQ(moveStick->Direction(), Vec2{});
}

// A script may hold attack from its first line, before the hero's interface exists, and a
// new run brings a new attack button: the hold reaches whichever button shows up.
TEST_F(ScriptTest, AttackHeldBeforeItsButtonExistsPressesItWhenItAppears) {
    // An inactive button stands in for one not built yet; attackDown stays set throughout the
    // test.
    attack->object().setActive(false);
    t->scriptedInput().attackDown = true;
    t.step();
    EXPECT_FALSE(attack->pressed());

    attack->object().setActive(true);
    t.step();
    EXPECT_TRUE(attack->pressed()) << "the hold is kept, not dropped";

    Button& next = place("NextRunAttack", 1000, 150, 100, 100).addComponent<Button>();
    next.shortcut = ButtonShortcut::Attack;
    // A removed object lives on until the frame ends, so the first step still has the old button
    // and the second lets the new one take the hold.
    t->remove(attack->object());
    t.step();
    t.step();
    EXPECT_TRUE(next.pressed()) << "a new button takes over the hold";
}

TEST_F(ScriptTest, EventsClickSlideAndPressKeys) {
    auto& pause = *play;
    // Links Escape to the Play button, so the key event adds a third hit after the click and the
    // slider change.
    pause.shortcut = ButtonShortcut::Pause;
    event(ScriptedEvent::Kind::Click, "Play");
    event(ScriptedEvent::Kind::Slider, "Volume", 0.3f);
    event(ScriptedEvent::Kind::Key, "Escape");
    t.step();
    EXPECT_FLOAT_EQ(volume->value, 0.3f);
    EXPECT_EQ(counter->hits, 3);  // click, value change, Escape on the pause button
    EXPECT_TRUE(t->scriptedInput().events.empty()) << "events are taken";

    event(ScriptedEvent::Kind::Slider, "Volume", 0.3f);  // no change, no notification
    t.step();
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(ScriptTest, EventsNamingNothingAreErrors) {
    // An inactive button counts as absent, so clicking it by name is an error and leaves hits at
    // 0.
    play->object().setActive(false);
    event(ScriptedEvent::Kind::Click, "Play");
    event(ScriptedEvent::Kind::Slider, "Nothing", 1);
    event(ScriptedEvent::Kind::Key, "NoSuchKey");
    // The three bad events go through in one step and each logs its own error: one failure does
    // not stop those behind it.
    t.step();
    EXPECT_EQ(counter->hits, 0);
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "no active button named 'Play'"));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "no active slider named 'Nothing'"));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "unknown key 'NoSuchKey'"));
}

TEST_F(ScriptTest, SliderClampsAndFingersDragIt) {
    // 7 is clamped to 1. This change, the touch and the drag each notify once, which makes the 3
    // hits at the end.
    volume->setValue(7);
    EXPECT_FLOAT_EQ(volume->value, 1);
    t.step();
    // The track runs from x 500 to 800, so (575 - 500) / 300 = 0.25.
    down(1, {575, 110});  // a quarter along the track
    EXPECT_NEAR(volume->value, 0.25f, 1e-5f);
    // The finger is now outside the slider both ways, yet it keeps its hold: x 400 lies left of
    // the track and clamps to 0.
    move(1, {400, 300});  // off the left end
    EXPECT_FLOAT_EQ(volume->value, 0);
    EXPECT_EQ(counter->hits, 3);
}

}  // namespace
}  // namespace uitest
