#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_fixture.h"

namespace uitest {
namespace {

/// SDL's gamepad support, started before the engine and stopped after it.
struct GamepadSubsystem {
    GamepadSubsystem() { ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~GamepadSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool ok;
};

class GamepadTest : public GamepadSubsystem, public UiTest {
  protected:
    /// Plugs in a virtual gamepad with every standard button and axis.
    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_TRUE(pad) << SDL_GetError();
    }
    void unplug() {
        SDL_JoystickClose(pad);
        pad = nullptr;
        SDL_JoystickDetachVirtual(index);
    }
    ~GamepadTest() override {
        if (pad) unplug();
    }
    int index = -1;
    SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadTest, SticksAndButtonsDriveTheControlsAndTouchControlsFade) {
    ASSERT_TRUE(ok) << SDL_GetError();
    auto& moveStick = place("Move", 100, 500, 200, 200).addComponent<Joystick>();
    auto& attack = place("Attack", 1000, 300, 100, 100).addComponent<Button>();
    attack.shortcut = ButtonShortcut::Attack;
    plugIn();
    t.step();  // the module opens the new gamepad

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    t.step();
    EXPECT_NEAR(moveStick.Horizontal(), 1, 1e-3f);
    EXPECT_TRUE(attack.pressed());
    t.stepSeconds(0.5);
    EXPECT_TRUE(input->gamepadInUse());
    EXPECT_EQ(ui->touchControlsAlpha(), 0);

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
    input->handleEvent(e);
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    t.step();
    EXPECT_TRUE(input->mouseLeads(InputStick::Aim)) << "the left stick only moves";
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN);
    t.step();
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    EXPECT_NEAR(input->stick(InputStick::Aim).x, -1, 1e-3f);
}

}  // namespace
}  // namespace uitest
