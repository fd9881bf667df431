// A real (virtual) gamepad on a focus group: the left stick as focus keys, A as the submit
// key, and the rule that leaves both to the hero while the hero's move stick is in reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_image.h"
#include "testkit/virtual_pad.h"

namespace uitest {
namespace {

/// A panel of 2 columns by 8 rows of buttons named "r<row>c<col>", without wrapping.
class PadFocusTest : public testkit::GamepadSubsystem, public UiTest {
  protected:
    // Columns are 200 apart and rows 85, so the last button, r7c1, starts at (200,595) and ends at
    // (350,665), inside the 400 by 680 panel. The grid's buttons share one Counter, whose hits
    // therefore count presses anywhere in the grid.
    PadFocusTest() {
        panel = &place("Panel", 100, 20, 400, 680);
        group = &panel->addComponent<FocusGroup>();
        // The case that pushes up from the top row relies on this: with wrapping the focus could
        // leave r0c0.
        group->wrap = false;
        target = &t->createObject("Target");
        counter = &target->addComponent<Counter>();
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 2; ++col) {
                const std::string name = "r" + std::to_string(row) + "c" + std::to_string(col);
                auto& b =
                    place(name, col * 200.0f, row * 85.0f, 150, 70, panel).addComponent<Button>();
                b.onClick = {{Ref<Object>(target), "Counter", "Hit"}};
            }
        pad.plugIn();
        t.step();  // the module opens the new gamepad
    }
    // Gives "-" when no focus is shown, so tests can compare a plain string without a null check.
    std::string focused() const {
        return group->focusedObject() ? group->focusedObject()->name() : "-";
    }
    // Places the focus directly, without pad input, so a test starts from a known button whatever
    // ran before.
    void showFocusAtStart() { group->focus(*t->find("r0c0")->getComponent<Button>()); }
    /// What the hero has in play: a move stick, and an attack button that counts its clicks
    /// as misses.
    void addHud() {
        moveStick = &place("Move", 700, 400, 200, 200).addComponent<Joystick>();
        attack = &place("Attack", 1000, 400, 100, 100).addComponent<Button>();
        attack->shortcut = ButtonShortcut::Attack;
        attack->onClick = {{Ref<Object>(target), "Counter", "Miss"}};
        t.step();
    }
    // Press and release each get a step of their own, so the engine sees the button go down and
    // come up in separate frames.
    void tapButton(SDL_GameControllerButton b) {
        pad.button(b, true);
        t.step();
        pad.button(b, false);
        t.step();
    }

    testkit::VirtualPad pad;
    Object* panel;
    FocusGroup* group;
    Object* target;
    Counter* counter;
    // This and attack stay null until addHud() runs. Tests that skip it have no hero's controls,
    // which changes what the stick and A do.
    Joystick* moveStick = nullptr;
    Button* attack = nullptr;
};

// One phase of a stick movement: the position and how long it is kept before the next phase
// begins.
struct StickHold {
    float x, y;  ///< the left stick, y down
    double seconds;
};

TEST_F(PadFocusTest, TheLeftStickStepsOncePerPushReArmsNearTheCentreAndRepeatsWhenHeld) {
    ASSERT_TRUE(ok) << SDL_GetError();
    // Timing, worked through: a push steps at once, again at 0.4 s, then at 0.55, 0.70 and 0.85 s.
    // Held for 0.95 s that makes five steps, r5c0, while 0.5 s gives two. In the diagonal case the
    // stick is held 0.3 s in total, too short for a repeat, so a second step could only come from
    // a change of direction.
    const struct {
        const char* name;
        std::vector<StickHold> holds;  ///< then the stick is let go
        const char* then;              ///< from r0c0
    } cases[] = {
        {"a push down steps once", {{0, 1, 0.2}}, "r1c0"},
        {"short of half way: nothing", {{0, 0.45f, 0.3}}, "r0c0"},
        {"not re-armed short of the centre", {{0, 1, 0.1}, {0, 0.4f, 0.1}, {0, 1, 0.1}}, "r1c0"},
        {"re-armed near the centre", {{0, 1, 0.1}, {0, 0.1f, 0.1}, {0, 1, 0.1}}, "r2c0"},
        {"held: a repeat after 0.4 s", {{0, 1, 0.5}}, "r2c0"},
        {"held: then every 0.15 s", {{0, 1, 0.95}}, "r5c0"},
        {"the axis leaned on most", {{0.9f, 0.6f, 0.2}}, "r0c1"},
        {"down more than right", {{0.3f, 0.8f, 0.2}}, "r1c0"},
        {"turned while held", {{0, 1, 0.1}, {1, 0, 0.1}}, "r1c1"},
        {"a diagonal does not flicker",
         {{0, 1, 0.1}, {0.7f, 0.7f, 0.1}, {0.6f, 0.75f, 0.1}},
         "r1c0"},
        {"up at the top edge stays", {{0, -1, 0.2}}, "r0c0"},
    };
    for (const auto& c : cases) {
        // Both runs expect the same result, so the repeat delays must not depend on the game's
        // time scale: a menu has to work while the game is paused.
        for (const double timeScale : {1.0, 0.0}) {
            SCOPED_TRACE(std::string(c.name) + (timeScale == 0 ? ", time stopped" : ""));
            t->setTimeScale(static_cast<float>(timeScale));
            showFocusAtStart();
            for (const StickHold& h : c.holds) {
                pad.leftStick(h.x, h.y);
                t.stepSeconds(h.seconds);
            }
            // Centring re-arms the stick. Without it the next case's first push would count as a
            // continuation of this one.
            pad.leftStick(0, 0);
            t.step();
            EXPECT_EQ(focused(), c.then);
        }
    }
    EXPECT_EQ(counter->hits, 0) << "stepping never presses";
}

TEST_F(PadFocusTest, TheLeftStickIsTheHerosWhileAMoveStickIsInReachAndAFullViewPanelCoversIt) {
    ASSERT_TRUE(ok) << SDL_GetError();
    addHud();
    // Reads the hero's stick while it is still held, since letting go would bring it back to rest.
    // The pad's y points down and Vertical() points up, so a full push down reads close to -1.
    const auto pushDown = [this] {
        pad.leftStick(0, 1);
        t.step(3);
        const float moved = moveStick->Vertical();
        pad.leftStick(0, 0);
        t.step();
        return moved;
    };
    EXPECT_LT(pushDown(), -0.9f) << "the hero's stick moves";
    EXPECT_EQ(focused(), "-") << "in play the stick does not even show the focus";
    // With the focus now visible, a push that leaves it on r0c0 shows that the stick is withheld,
    // and not merely that there was nothing to move.
    showFocusAtStart();
    pushDown();
    EXPECT_EQ(focused(), "r0c0");
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    t.step();
    EXPECT_EQ(focused(), "r1c0") << "the d-pad still moves it";
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);

    // The push starts before the cover exists and is held on through its arrival. The full second
    // that follows is well past the 0.4 s repeat delay, so a wrongly inherited hold would have
    // shown up.
    pad.leftStick(0, 1);
    t.step();
    // Covering the whole view puts the move stick out of reach, which hands the left stick to the
    // cover's own focus group.
    Object& cover = place("Pause", 0, 0, Canvas::kWidth, Canvas::kHeight);
    cover.addComponent<UIImage>();
    auto& pauseGroup = cover.addComponent<FocusGroup>();
    place("Resume", 500, 300, 200, 80, &cover).addComponent<Button>();
    place("Menu", 500, 400, 200, 80, &cover).addComponent<Button>();
    t.stepSeconds(1);
    EXPECT_EQ(pauseGroup.focusedObject(), nullptr)
        << "a push begun as the hero's steps nothing when a pause comes up";
    pad.leftStick(0, 0);
    t.step();
    // The first push only shows the focus, on Resume; the second steps down to Menu.
    pushDown();
    pushDown();
    ASSERT_NE(pauseGroup.focusedObject(), nullptr) << "over the whole view, the stick steers";
    EXPECT_EQ(pauseGroup.focusedObject()->name(), "Menu");
    cover.setActive(false);

    moveStick->setEnabled(false);
    pushDown();
    EXPECT_EQ(focused(), "r2c0") << "a disabled stick is no hero's stick";
    // Enabled again so that the role is the only thing that keeps this from being a hero's stick
    // in the next push.
    moveStick->setEnabled(true);
    moveStick->role = JoystickRole::Aim;
    pushDown();
    EXPECT_EQ(focused(), "r3c0") << "nor is an aim stick";
}

TEST_F(PadFocusTest, APressesTheFocusOnceShownAndOtherwiseStaysTheAttackWithoutAStrayHold) {
    ASSERT_TRUE(ok) << SDL_GetError();
    addHud();
    tapButton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(counter->misses, 1) << "no focus shown in play: A attacks";
    EXPECT_EQ(focused(), "-");

    // With no focus shown yet, the first press of the d-pad brings it up on r0c0 and does not
    // step.
    tapButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(focused(), "r0c0");
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    t.step();
    EXPECT_EQ(counter->hits, 1) << "A presses the focus the d-pad showed";
    EXPECT_FALSE(attack->pressed()) << "and is no attack";
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    t.step();
    EXPECT_EQ(counter->misses, 1);
    // The right shoulder is a second way to attack. If A had left a hold on the attack button,
    // this tap would not count as a fresh press.
    tapButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(counter->misses, 2) << "no hold left behind: the right shoulder attacks";
    EXPECT_FALSE(attack->pressed());

    // Switching the group off and on clears the shown focus, so the next A goes to the attack
    // again.
    group->setEnabled(false);  // the focus forgotten while A holds the attack
    group->setEnabled(true);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    t.step();
    EXPECT_TRUE(attack->pressed());
    // Brings the focus up while A is down. Who owns the hold is settled at the press, so the
    // release still ends the attack: misses rises to 3 and hits stays at 1.
    tapButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    t.step();
    EXPECT_FALSE(attack->pressed()) << "a hold begun as the attack ends as one";
    EXPECT_EQ(counter->misses, 3);
    EXPECT_EQ(counter->hits, 1);

    // The focus shown by the d-pad during the hold is still up, so X has something to press.
    tapButton(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(counter->hits, 2) << "X presses too";
}

TEST_F(PadFocusTest, InAMenuAShowsTheFocusFirstThenPressesIt) {
    ASSERT_TRUE(ok) << SDL_GetError();
    // addHud() is not called here, so no move stick competes for A. The first tap brings up the
    // focus without pressing, which spares the player a click on a button not yet marked.
    tapButton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(focused(), "r0c0") << "no hero's stick in reach: A is the menu's";
    EXPECT_EQ(counter->hits, 0);
    tapButton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(counter->hits, 1);
}

}  // namespace
}  // namespace uitest
