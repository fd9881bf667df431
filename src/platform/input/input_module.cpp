// Devices: SDL's events for fingers, the mouse, keys, gamepads and the window.
#include "platform/input/input_module.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"

namespace platform {

namespace {
// Compared with the stick's whole length, not each axis, so (0.1, 0.1), about 0.14 long, reads as
// rest.
constexpr float kPadDeadZone = 0.15f;
constexpr float kPadActivity = 0.5f;  ///< stick deflection that counts as using the gamepad
// The left stick as focus keys: pushed past kStepPush along an axis, armed again below
// kStepRearm, repeating after kRepeatDelay every kRepeatEvery seconds.
constexpr float kStepPush = 0.5f;
// The gap below kStepPush keeps a trembling stick from stepping twice: at 0.4 a push made earlier
// stays in force, and only under 0.3 does the same direction count as new.
constexpr float kStepRearm = 0.3f;
constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatEvery = 0.15f;

// The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
float axisValue(Sint16 raw) {
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

// Nothing is rescaled past the dead zone, so the reading jumps from 0 to 0.15 at its edge. Square
// corners are cut to the unit circle: (1, 1) becomes about (0.71, 0.71), which keeps diagonals
// from being faster.
Vec2 padStick(Vec2 v) {
    float m = v.length();
    if (m < kPadDeadZone) return {};
    return m > 1 ? v / m : v;
}

// The keys that steer a stick: the arrows aim, WASD moves.
std::optional<InputStick> stickOfKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN:
            return InputStick::Aim;
        case SDLK_a:
        case SDLK_d:
        case SDLK_w:
        case SDLK_s:
            return InputStick::Move;
        default:
            return std::nullopt;
    }
}

bool isAttackPadButton(Uint8 b) {
    return b == SDL_CONTROLLER_BUTTON_A || b == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
}

// The arrows (which also aim) and Tab move a focus; Enter presses it.
std::optional<InputAction> focusKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return InputAction::FocusLeft;
        case SDLK_RIGHT:
        case SDLK_TAB:
            return InputAction::FocusRight;
        case SDLK_UP:
            return InputAction::FocusUp;
        case SDLK_DOWN:
            return InputAction::FocusDown;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Alt+Enter is the window's full-screen switch.
            if (SDL_GetModState() & KMOD_ALT) return std::nullopt;
            return InputAction::Submit;
        default:
            return std::nullopt;
    }
}

/// The way `v` (y up) leans on most, when that lean is past `push` and the other axis is
/// less than `ratio` of it.
std::optional<InputAction> stickStep(Vec2 v, float push, float ratio) {
    const float ax = std::abs(v.x), ay = std::abs(v.y);
    // With ratio 1, (0.6, 0.4) is a step right; with ratio 0.5 it is none, since 0.4 is not below
    // 0.3. An exact diagonal such as (0.6, 0.6) matches neither test and gives no step.
    if (ax >= ay && ax > push && ay < ax * ratio)
        return v.x > 0 ? InputAction::FocusRight : InputAction::FocusLeft;
    if (ay > ax && ay > push && ax < ay * ratio)
        return v.y > 0 ? InputAction::FocusUp : InputAction::FocusDown;
    return std::nullopt;
}

// The d-pad moves a focus; X presses it (A too, when the focus claims it).
std::optional<InputAction> focusPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return InputAction::FocusLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return InputAction::FocusRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return InputAction::FocusUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return InputAction::FocusDown;
        case SDL_CONTROLLER_BUTTON_X:
            return InputAction::Submit;
        default:
            return std::nullopt;
    }
}
}  // namespace

// The controllers are closed before their subsystem is shut down, and it is shut down only if this
// module started it.
InputModule::~InputModule() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The order matters: held pushes repeat first, then events change the state, then each left stick
// is judged once on its final position, and the script acts last, on top of what the devices did.
void InputModule::input(Engine& engine) {
    startDevices();
    if (listener_) listener_->inputBegins();
    // Before this frame's events: a push they bring waits its full delay.
    repeatFocusSteps(engine.time().unscaledDeltaTime);
    // Without SDL's event subsystem there is nothing to poll, but the rest of the step still runs,
    // so a script works without a window.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e);
    }
    // Once the frame's axes are all in: a stick's x and y come as events of their own.
    for (auto& [id, pad] : pads_) leftStickStep(pad);
    applyScript();
}

void InputModule::startDevices() {
    // Gamepads need the video subsystem's event loop; tests without a window don't open any.
    if (controllersStarted_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Called every frame, so the flag makes the start happen once. A failure clears it again,
    // which also keeps the destructor from quitting a subsystem that never started.
    controllersStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning(std::string("Input: no gamepad support: ") + SDL_GetError());
        controllersStarted_ = false;
    }
}

void InputModule::handleEvent(const SDL_Event& e) {
    if (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN ||
        e.type == SDL_CONTROLLERBUTTONDOWN)
        ++presses_;
    switch (e.type) {
        case SDL_QUIT:
            engine_.quit();
            break;
        case SDL_APP_TERMINATING:
            // Input is let go and unsaved preferences are written before the quit is asked for,
            // since the system may end the process soon after this event.
            loseFocus();
            engine_.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            loseFocus();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            gainFocus();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e);
            break;
        case SDL_FINGERDOWN:
            gamepadInUse_ = false;
            // Only a new touch is stamped, not the finger's motion: a mouse used after the touch
            // keeps the lead in mouseLeads() while the finger still drags.
            fingerUse_ = used();
            pointerDown({e.tfinger.touchId, e.tfinger.fingerId},
                        touchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            pointerMove({e.tfinger.touchId, e.tfinger.fingerId},
                        touchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            pointerUp({e.tfinger.touchId, e.tfinger.fingerId},
                      touchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL makes mouse events up for touches: the fingers already came as themselves.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseButton(e.type == SDL_MOUSEBUTTONDOWN,
                        windowToLogical({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouseMotion(windowToLogical({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped here, so a held key taps its action once.
            if (!e.key.repeat) keyDown(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            keyUp(e.key.keysym.sym);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, good only for opening; in the removal,
            // axis and button events it is the instance id that keys pads_.
            padAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            padButton(e.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton, false);
            break;
        default:
            break;
    }
}

void InputModule::handleWindowEvent(const SDL_Event& e) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        loseFocus();
    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        gainFocus();
    else if (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_ENTER)
        mouseInWindow_ = e.window.event == SDL_WINDOWEVENT_ENTER;
    else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        // Lay the view anew at once, so the pointers that follow map through the new shape.
        if (auto* render = engine_.module<RenderModule>()) render->refit();
}

// One loss can arrive as several events, such as minimized and focus lost. The reset may run for
// each, but focused_ lets the handler hear only the first. The listener gets its cancellations
// before the handler is told.
void InputModule::loseFocus() {
    resetInput();
    if (engine_.prefs().dirty()) engine_.prefs().save();
    if (focused_ && focusHandler_) focusHandler_(false);
    focused_ = false;
}

// Nothing that was held comes back. A key kept down throughout sends only repeats, which are
// ignored, so it reads as up until it is pressed anew.
void InputModule::gainFocus() {
    if (!focused_ && focusHandler_) focusHandler_(true);
    focused_ = true;
}

// Holds end as not completed, so they count as taken away rather than released by the player. The
// script's hold is left to applyScript().
void InputModule::resetInput() {
    if (listener_) listener_->cancelPointers();
    mouse_.held = false;
    keysHeld_.clear();
    releaseAction(keyAttack_, kSourceKey, false);
    releaseAction(padAttack_, kSourceGamepad, false);
    for (auto& [id, pad] : pads_) {
        pad.left = pad.right = {};
        // The buttons may still be down physically; their later releases find a count of zero, and
        // padButton() keeps it from going negative.
        pad.attackHeld = 0;
        pad.leftStep.reset();
        pad.stepping = false;
    }
    // Sent last, so a listener that answers by reading stick() finds keys and gamepads already at
    // rest.
    if (listener_) listener_->sticksChanged();
}

// The result goes into the caller's held flag. A refused press leaves that flag false, and
// releaseAction() then sends no release for a hold nobody took.
bool InputModule::holdAction(InputSource source) {
    return listener_ && listener_->actionDown(InputAction::Attack, source);
}

// `held` is the caller's own flag, cleared here whether or not anyone listens. Calling this twice
// therefore reports one release at most.
void InputModule::releaseAction(bool& held, InputSource source, bool completed) {
    if (held && listener_) listener_->actionUp(InputAction::Attack, source, completed);
    held = false;
}

// ---- Pointers -------------------------------------------------------------------------

void InputModule::pointerDown(PointerId id, Vec2 point) {
    if (listener_) listener_->pointerDown(id, point);
}

void InputModule::pointerMove(PointerId id, Vec2 point) {
    if (listener_) listener_->pointerMove(id, point);
}

void InputModule::pointerUp(PointerId id, Vec2 point) {
    if (listener_) listener_->pointerUp(id, point, false);
}

// Scripts come through here too, with points already in logical pixels. Motion also proves the
// mouse is inside, even if no enter event came.
void InputModule::mouseMotion(Vec2 point) {
    mouse_.point = point;
    mouseInWindow_ = true;
    mouseUse_ = used();
    pointerMove(kMousePointer, point);
}

void InputModule::mouseButton(bool down, Vec2 point) {
    // The state is stored before the listener is called, so mouse() already agrees with the event
    // being reported. A release counts as use of the mouse as well as a press.
    mouse_ = {point, down};
    mouseUse_ = used();
    if (down) {
        gamepadInUse_ = false;
        pointerDown(kMousePointer, point);
    } else {
        pointerUp(kMousePointer, point);
    }
}

std::optional<InputModule::Mouse> InputModule::mouseLeads(InputStick which) const {
    // Each stamp is unique, so the larger one is the later use. With mouse 5, finger 3, move 2 and
    // aim 7, the mouse leads for Move but not for Aim. The comparison used as index gives 0 for
    // Move and 1 for Aim.
    if (mouseUse_ == 0 || mouseUse_ < fingerUse_ || mouseUse_ < stickUse_[which == InputStick::Aim])
        return std::nullopt;
    return mouse_;
}

Vec2 InputModule::windowToLogical(Vec2 p) const {
    auto* render = engine_.module<RenderModule>();
    return render ? render->windowToLogical(p) : p;
}

Vec2 InputModule::touchToLogical(float nx, float ny) const {
    // Touch positions are fractions of the window.
    auto* render = engine_.module<RenderModule>();
    // With no render module the window is taken to be the canvas itself, and windowToLogical()
    // then passes the point through: (0.5, 0.5) lands in the middle of the canvas.
    Vec2 size = render ? render->windowSize() : Vec2{Canvas::kWidth, Canvas::kHeight};
    return windowToLogical({nx * size.x, ny * size.y});
}

// ---- Keyboard -------------------------------------------------------------------------

void InputModule::keyDown(SDL_Keycode key) {
    // A script can press a key the player already holds, so the key is looked up first to be
    // listed once.
    if (std::find(keysHeld_.begin(), keysHeld_.end(), key) == keysHeld_.end())
        keysHeld_.push_back(key);
    // Kept apart from the chain below because an arrow does two things: it steers the aim and also
    // taps a focus step.
    if (auto steered = stickOfKey(key)) stickUse(*steered) = used();
    // While the attack is held, another Space asks for nothing. If the listener refused, the flag
    // stayed false and the next press asks again.
    if (key == SDLK_SPACE && !keyAttack_) {
        keyAttack_ = holdAction(kSourceKey);
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (listener_) listener_->actionTap(InputAction::Pause, kSourceKey);
    } else if (auto action = focusKey(key); action && listener_) {
        listener_->actionTap(*action, kSourceKey);
    }
}

void InputModule::keyUp(SDL_Keycode key) {
    std::erase(keysHeld_, key);
    // After resetInput() the flag is already false, so the late release of a cancelled Space does
    // not end as a completed attack.
    if (key == SDLK_SPACE) releaseAction(keyAttack_, kSourceKey, true);
}

Vec2 InputModule::keyboardStick(bool aim) const {
    // Keys count as 1 or 0, so opposite keys cancel out: A with D gives x = 0. W with D gives (1,
    // 1), which normalizing shortens to length 1.
    auto held = [this](SDL_Keycode k) {
        return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end() ? 1.0f : 0.0f;
    };
    Vec2 v = aim ? Vec2{held(SDLK_RIGHT) - held(SDLK_LEFT), held(SDLK_UP) - held(SDLK_DOWN)}
                 : Vec2{held(SDLK_d) - held(SDLK_a), held(SDLK_w) - held(SDLK_s)};
    return v.normalized();
}

// ---- Gamepads -------------------------------------------------------------------------

void InputModule::padAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        log::warning(std::string("Input: can't open gamepad: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL returns the same controller, with its reference count raised, when one is opened twice.
    // Closing here drops only the extra reference; the entry in pads_ keeps its own.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].controller = c;
    const char* name = SDL_GameControllerName(c);
    log::info(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
}

void InputModule::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Read before the erase, which destroys the pad. All gamepads share one attack hold, so it is
    // cancelled only if this pad held a button and no other pad still does.
    int held = it->second.attackHeld;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    if (held > 0) {
        bool other = std::any_of(pads_.begin(), pads_.end(),
                                 [](auto& p) { return p.second.attackHeld > 0; });
        if (!other) releaseAction(padAttack_, kSourceGamepad, false);
    }
    if (pads_.empty()) gamepadInUse_ = false;
    log::info("Input: gamepad disconnected");
}

void InputModule::padAxis(const SDL_ControllerAxisEvent& e) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    float v = axisValue(e.value);
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            pad.left.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's stick axes grow downwards while the module's sticks have y up, hence the sign.
            pad.left.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            pad.right.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            pad.right.y = -v;
            break;
        default:
            return;
    }
    if (pad.left.length() > kPadActivity || pad.right.length() > kPadActivity) gamepadInUse_ = true;
    const bool right = e.axis == SDL_CONTROLLER_AXIS_RIGHTX || e.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // Only a stick outside the dead zone counts as used. Springing back to the centre sends axis
    // events too, and those near rest must not take the lead from the mouse.
    if (padStick(right ? pad.right : pad.left) != Vec2{})
        stickUse(right ? InputStick::Aim : InputStick::Move) = used();
}

void InputModule::leftStickStep(Pad& pad) {
    // Between the two thresholds nothing is forgotten: pushed to 0.6 the stick steps, eased to 0.4
    // it keeps its direction and goes on repeating, and at 0.2 it is armed again.
    if (pad.left.length() < kStepRearm) {
        pad.leftStep.reset();
        pad.stepping = false;
        return;
    }
    // A first push may lean any way; turning a held stick takes a clear lean, so a thumb
    // resting on a diagonal does not flicker between two ways.
    const auto step = stickStep(pad.left, kStepPush, pad.leftStep ? 0.5f : 1.0f);
    if (!step || step == pad.leftStep) return;
    // Remembered even when the focus refuses the step. Otherwise a stick held for the hero would
    // step the focus as soon as the claim appeared.
    pad.leftStep = step;
    pad.repeatIn = kRepeatDelay;
    pad.stepping = stepFocus(*step);
}

// At most one step comes from each pad per frame. The timer is set afresh rather than carried
// over, so a frame of one second gives a single step, not a burst of missed ones.
void InputModule::repeatFocusSteps(float seconds) {
    for (auto& [id, pad] : pads_) {
        if (!pad.leftStep || !pad.stepping) continue;
        pad.repeatIn -= seconds;
        if (pad.repeatIn > 0) continue;
        pad.repeatIn = kRepeatEvery;
        // The claim is asked for again at each repeat; once it is refused, repeating stops until a
        // new push.
        pad.stepping = stepFocus(*pad.leftStep);
    }
}

bool InputModule::stepFocus(InputAction step) {
    if (!listener_ || !listener_->focusClaim().stick) return false;
    listener_->actionTap(step, kSourceGamepad);
    return true;
}

// A release follows the way its press went, whatever the claim says by then. If A began an attack
// and a focus claims the press meanwhile, aToFocus is still false, so the release goes on to end
// the attack.
bool InputModule::padFocusPress(Pad& pad, bool down) {
    if (!down) return std::exchange(pad.aToFocus, false);
    if (!listener_ || !listener_->focusClaim().press) return false;
    pad.aToFocus = true;
    listener_->actionTap(InputAction::Submit, kSourceGamepad);
    return true;
}

void InputModule::padButton(const SDL_ControllerButtonEvent& e, bool down) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    if (down) gamepadInUse_ = true;
    // Must come before the attack test, which also matches A: a press the focus took is never
    // added to attackHeld, nor its release subtracted.
    if (e.button == SDL_CONTROLLER_BUTTON_A && padFocusPress(pad, down)) return;
    if (isAttackPadButton(e.button)) {
        int before = 0;
        // Attack buttons are counted over all gamepads, because they share one hold. With A and
        // the right shoulder down the count is 2; letting one go leaves 1 and the attack
        // continues, and the second release ends it as completed.
        for (auto& [id, p] : pads_) before += p.attackHeld;
        pad.attackHeld = std::max(0, pad.attackHeld + (down ? 1 : -1));
        int after = before + (down ? 1 : -1);
        if (before == 0 && after > 0 && !padAttack_)
            padAttack_ = holdAction(kSourceGamepad);
        else if (after <= 0)
            releaseAction(padAttack_, kSourceGamepad, true);
    } else if ((e.button == SDL_CONTROLLER_BUTTON_START || e.button == SDL_CONTROLLER_BUTTON_B) &&
               down) {
        // B goes back out of a panel as Escape does; in play it pauses, as Start does.
        if (listener_) listener_->actionTap(InputAction::Pause, kSourceGamepad);
    } else if (auto action = focusPadButton(e.button); action && down && listener_) {
        listener_->actionTap(*action, kSourceGamepad);
    }
}

// ---- Sticks ---------------------------------------------------------------------------

Vec2 InputModule::stick(InputStick which) const {
    const ScriptedInput& script = engine_.scriptedInput();
    const bool aim = which == InputStick::Aim;
    // An active script replaces the devices entirely, even when its stick is at zero.
    if (script.active) return aim ? script.aim : script.move;
    // The first gamepad outside its dead zone wins, in order of instance id. One at rest is passed
    // over, so a connected but idle gamepad does not block the keys.
    for (const auto& [id, pad] : pads_)
        if (Vec2 v = padStick(aim ? pad.right : pad.left); v != Vec2{}) return v;
    return keyboardStick(aim);
}

}  // namespace platform
