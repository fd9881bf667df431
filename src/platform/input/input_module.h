#pragma once
// The input module: the only place the game polls SDL's events. Each frame's input step it
//   1. turns fingers and the mouse into pointers, keys and gamepad buttons (hot-plugged) into
//      actions, and reports both to its listener (the interface module);
//   2. applies the scripted input (engine.scriptedInput()) while it is active;
// and it answers what the move and aim sticks read from the script, a gamepad or the keys.
//
// A gamepad's left stick also steps a focus (focus_group.h) while the listener's focusClaim()
// gives it the stick: one step when it is pushed past half way in a direction (the axis it
// leans on most), again after 0.4 s held and then every 0.15 s (real time: menus are used
// while the game is paused); it is armed again when it comes back near the centre. A push
// the focus did not take (the stick was the hero's) steps nothing until it is let go or turned
// another way. A presses the focus instead of attacking while the claim says so; its release
// is then no attack's either, and a hold begun as the attack ends as one.
//
// Losing the window's focus or going to the background lets every finger, key and stick go,
// flushes the preference store and reports the focus change (the audio module mutes itself
// on the same events). Quit requests end the frame loop.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/module.h"
#include "platform/input/input_listener.h"

namespace platform {

class Engine;

class InputModule : public Module {
  public:
    explicit InputModule(Engine& engine) : engine_(engine) {}
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    /// Who hears pointers and actions (null: nobody). It must outlive the module or unset itself.
    void setListener(InputListener* listener) { listener_ = listener; }

    /// Handles one SDL event as if it had been polled (tests inject events this way).
    void handleEvent(const SDL_Event& event);
    /// Lets every finger, key, gamepad button and stick go (buttons release without a click).
    void resetInput();
    /// Called with false when the window loses focus or the app goes to the background, and
    /// with true when it comes back.
    void setFocusHandler(std::function<void(bool focused)> handler) {
        focusHandler_ = std::move(handler);
    }

    /// What a stick reads now: the script's while one is active, else a gamepad's, else the
    /// keys' (WASD moves, arrows aim). Each axis in [-1, 1], y up.
    Vec2 stick(InputStick which) const;
    /// The mouse: where it is (logical pixels, y down) and whether its left button is held.
    /// The mouse events SDL makes up for touches are not the mouse.
    struct Mouse {
        Vec2 point;
        bool held = false;
    };
    /// The mouse when it was used (moved or pressed, by hand or by a script) after the last
    /// finger touched down and after the last input of the keys, gamepad stick or script that
    /// steer `which`: the device used last wins. Nullopt otherwise, and before any mouse use.
    std::optional<Mouse> mouseLeads(InputStick which) const;
    /// The mouse as it is, whoever leads; nullopt before any mouse use.
    std::optional<Mouse> mouse() const {
        return mouseUse_ ? std::optional<Mouse>(mouse_) : std::nullopt;
    }

    /// False while the window has lost the focus or the app is in the background.
    bool focused() const { return focused_; }
    /// False from the moment the mouse leaves the window until it comes back or moves.
    bool mouseInWindow() const { return mouseInWindow_; }

    /// True from a gamepad's press or strong deflection until a touch, a click or unplugging.
    bool gamepadInUse() const { return gamepadInUse_; }

    /// How many times a player has touched, clicked, or pressed a key or a gamepad button.
    std::uint64_t presses() const { return presses_; }

    void input(Engine& engine) override;

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        Vec2 left, right;  ///< sticks, y up
        int attackHeld = 0;
        bool aToFocus = false;                ///< A's press went to the focus
        std::optional<InputAction> leftStep;  ///< the way the left stick is pushed, if it is
        bool stepping = false;                ///< the focus took leftStep: holding repeats it
        float repeatIn = 0;                   ///< real seconds to the next repeat
    };

    void startDevices();
    void handleWindowEvent(const SDL_Event& event);
    void loseFocus();
    void gainFocus();
    Vec2 windowToLogical(Vec2 windowPoint) const;
    Vec2 touchToLogical(float nx, float ny) const;
    void pointerDown(PointerId id, Vec2 point);
    void pointerMove(PointerId id, Vec2 point);
    void pointerUp(PointerId id, Vec2 point);
    void mouseMotion(Vec2 point);
    void mouseButton(bool down, Vec2 point);
    /// A new stamp of the order in which devices were used.
    std::uint64_t used() { return ++useClock_; }
    std::uint64_t& stickUse(InputStick which) { return stickUse_[which == InputStick::Aim]; }
    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void padAxis(const SDL_ControllerAxisEvent& e);
    void padButton(const SDL_ControllerButtonEvent& e, bool down);
    /// A's press or release for the focus: true when it took it.
    bool padFocusPress(Pad& pad, bool down);
    /// The left stick as a focus key: a step on a new push.
    void leftStickStep(Pad& pad);
    void repeatFocusSteps(float seconds);
    /// Taps `step` when the focus has the stick; false when it has not.
    bool stepFocus(InputAction step);
    Vec2 keyboardStick(bool aim) const;
    bool holdAction(InputSource source);
    void releaseAction(bool& held, InputSource source, bool completed);

    // Scripted input (input_script.cpp).
    void applyScript();

    Engine& engine_;
    InputListener* listener_ = nullptr;
    std::vector<SDL_Keycode> keysHeld_;
    bool keyAttack_ = false, padAttack_ = false, scriptAttack_ = false;
    bool scriptAttackDown_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
    bool controllersStarted_ = false;
    bool gamepadInUse_ = false;
    std::uint64_t presses_ = 0;
    Mouse mouse_;
    Vec2 scriptAim_, scriptMove_;  ///< the script's sticks as last seen
    // When each device was used last (stamps of used(); 0: never).
    std::uint64_t useClock_ = 0, mouseUse_ = 0, fingerUse_ = 0;
    std::uint64_t stickUse_[2] = {0, 0};  ///< move, aim: keys, gamepad stick, script
    bool focused_ = true;
    bool mouseInWindow_ = true;
    std::function<void(bool)> focusHandler_;
};

}  // namespace platform
