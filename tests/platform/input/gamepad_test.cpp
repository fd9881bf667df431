/*
 * Feeds a virtual gamepad through SDL and checks what reaches the on-screen controls and the input
 * module. A test plugs the pad in and steps once so that the module opens it, then sets axes or
 * buttons and steps again to have them read. One test covers the pad driving the controls and
 * being pulled out mid-press, the other which device leads the aim.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_fixture.h"
#include "testkit/virtual_pad.h"

namespace uitest {
namespace {

// The base order matters: GamepadSubsystem is constructed before UiTest and destroyed after it,
// and pad, being a member, is destroyed before both.
class GamepadTest : public testkit::GamepadSubsystem, public UiTest {
  protected:
    void plugIn() { pad.plugIn(); }
    void unplug() { pad.unplug(); }
    testkit::VirtualPad pad;
};

TEST_F(GamepadTest, SticksAndButtonsDriveTheControlsAndTouchControlsFade) {
    ASSERT_TRUE(ok) << SDL_GetError();
    auto& moveStick = place("Move", 100, 500, 200, 200).addComponent<Joystick>();
    auto& attack = place("Attack", 1000, 300, 100, 100).addComponent<Button>();
    attack.shortcut = ButtonShortcut::Attack;
    plugIn();
    t.step();  // the module opens the new gamepad

    SDL_JoystickSetVirtualAxis(pad.pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(pad.pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    t.step();
    EXPECT_NEAR(moveStick.Horizontal(), 1, 1e-3f);
    EXPECT_TRUE(attack.pressed());
    // Gives the touch controls time to fade out fully once the pad is in use.
    t.stepSeconds(0.5);
    EXPECT_TRUE(input->gamepadInUse());
    EXPECT_EQ(ui->touchControlsAlpha(), 0);

    // Pulled out with the stick and A still held, so no release ever comes from the pad itself.
    unplug();
    t.step();
    EXPECT_FALSE(attack.pressed()) << "a gamepad pulled out lets go";
    EXPECT_EQ(moveStick.Direction(), Vec2{});
    EXPECT_FALSE(input->gamepadInUse());
}

TEST_F(GamepadTest, TheRightStickTakesTheAimBackFromTheMouse) {
    ASSERT_TRUE(ok) << SDL_GetError();
    plugIn();
    t.step();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 700;
    e.motion.y = 300;
    // The mouse has to lead first, or the later check that the right stick takes over would prove
    // nothing.
    input->handleEvent(e);
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));

    SDL_JoystickSetVirtualAxis(pad.pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    t.step();
    EXPECT_TRUE(input->mouseLeads(InputStick::Aim)) << "the left stick only moves";
    SDL_JoystickSetVirtualAxis(pad.pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN);
    t.step();
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    EXPECT_NEAR(input->stick(InputStick::Aim).x, -1, 1e-3f);
}

}  // namespace
}  // namespace uitest
