#pragma once
// A virtual gamepad that SDL reports as a real one: plugged in, its sticks and buttons come
// through SDL's event queue as a player's would.
#include <SDL.h>
#include <gtest/gtest.h>

namespace testkit {

/// SDL's gamepad support, started before the engine and stopped after it: derive from it
/// ahead of whatever holds the engine.
struct GamepadSubsystem {
    GamepadSubsystem() { ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~GamepadSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    GamepadSubsystem(const GamepadSubsystem&) = delete;
    GamepadSubsystem& operator=(const GamepadSubsystem&) = delete;
    bool ok;
};

/// One pad with every standard button and axis; the engine sees it from its next frame.
class VirtualPad {
  public:
    VirtualPad() = default;
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() {
        if (pad) unplug();
    }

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
    /// A stick's axis in [-1, 1], as SDL reads it: y down.
    void axis(SDL_GameControllerAxis a, float value) {
        SDL_JoystickSetVirtualAxis(pad, a, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }
    /// The left stick at x, y (y down).
    void leftStick(float x, float y) {
        axis(SDL_CONTROLLER_AXIS_LEFTX, x);
        axis(SDL_CONTROLLER_AXIS_LEFTY, y);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad, b, down ? SDL_PRESSED : SDL_RELEASED);
    }

    int index = -1;
    SDL_Joystick* pad = nullptr;
};

}  // namespace testkit
