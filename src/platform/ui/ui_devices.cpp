// Devices: SDL's events for fingers, the mouse, keys, gamepads and the window.
#include <algorithm>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_module.h"

namespace platform {

namespace {
// The mouse takes the same pointer path as fingers, keyed by this device id and finger 0.
constexpr std::int64_t kMouseDevice = std::numeric_limits<std::int64_t>::min();
constexpr float kPadDeadZone = 0.15f;
constexpr float kPadActivity = 0.5f;  ///< stick deflection that counts as using the gamepad
constexpr float kFadeSeconds = 0.25f;

float axisValue(Sint16 raw) {
    // Raw values run from -32768 to 32767, so the lowest one divides to just below -1 and needs
    // the clamp.
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

// Inside the dead zone the result is zero. Outside it the vector isn't rescaled, so output starts
// at about 0.15, not at 0. A corner push of (1, 1) has length 1.41 and is cut to about (0.71,
// 0.71).
Vec2 padStick(Vec2 v) {
    float m = v.length();
    if (m < kPadDeadZone) return {};
    return m > 1 ? v / m : v;
}

bool isAttackPadButton(Uint8 b) {
    return b == SDL_CONTROLLER_BUTTON_A || b == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
}
}  // namespace

// Starts gamepad support once; a failed start clears the flag again, so a later call gets another
// try.
void UIModule::startDevices() {
    // Gamepads need the video subsystem's event loop; tests without a window don't open any.
    if (controllersStarted_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    controllersStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning(std::string("Input: no gamepad support: ") + SDL_GetError());
        controllersStarted_ = false;
    }
}

// Routes one SDL event. Fingers and the mouse share pointerDown(), pointerMove() and pointerUp(),
// told apart by their pair of device and finger id. A finger or left mouse press clears
// gamepadInUse_, which makes updateFade() raise touchAlpha_ again; mere motion doesn't.
void UIModule::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine_.quit();
            break;
        case SDL_APP_TERMINATING:
            // The system may end the process soon after this event, so input is reset and
            // preferences are saved before anything else.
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
            pointerDown({e.tfinger.touchId, e.tfinger.fingerId},
                        touchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            pointerMove({e.tfinger.touchId, e.tfinger.fingerId},
                        touchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            pointerUp({e.tfinger.touchId, e.tfinger.fingerId},
                      touchToLogical(e.tfinger.x, e.tfinger.y), false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event with this id; handling both would press
            // the control twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            gamepadInUse_ = false;
            pointerDown({kMouseDevice, 0}, windowToLogical({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerMove({kMouseDevice, 0}, windowToLogical({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerUp({kMouseDevice, 0}, windowToLogical({float(e.button.x), float(e.button.y)}),
                      false);
            break;
        case SDL_KEYDOWN:
            // Without the repeat test, holding Escape would click the pause button again and
            // again.
            if (!e.key.repeat) keyDown(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            keyUp(e.key.keysym.sym);
            break;
        case SDL_CONTROLLERDEVICEADDED:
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

void UIModule::handleWindowEvent(const SDL_Event& e) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        loseFocus();
    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        gainFocus();
}

// One loss can arrive as several events, such as focus lost and then minimized; focused_ lets the
// handler hear of it once. Resetting input comes first, so a preference changed by a cancelled
// control is still saved here, while one changed by the handler is not.
void UIModule::loseFocus() {
    resetInput();
    if (engine_.prefs().dirty()) engine_.prefs().save();
    if (focused_ && focusHandler_) focusHandler_(false);
    focused_ = false;
}

void UIModule::gainFocus() {
    if (!focused_ && focusHandler_) focusHandler_(true);
    focused_ = true;
}

// Cancels everything held. Once focus is gone the matching finger-up or key-up may never arrive,
// and controls would stay pressed.
void UIModule::resetInput() {
    // The loop relies on pointerUp() taking the entry out of the map, so key and position are
    // copied first.
    while (!pointers_.empty()) {
        auto [key, p] = *pointers_.begin();
        pointerUp(key, p.position, true);
    }
    keysHeld_.clear();
    for (auto* held : {&keyAttack_, &padAttack_}) {
        // The address tells which source made the press, and the release has to name the same one.
        // The flag is false here, but true when the key or button really comes up.
        if (*held) (*held)->release(held == &keyAttack_ ? kSourceKey : kSourceGamepad, false);
        held->reset();
    }
    for (auto& [id, pad] : pads_) pad.left = pad.right = {}, pad.attackHeld = 0;
    // With keys and pads cleared, the sticks drop to zero at once, unless a script is driving
    // them.
    feedSticks();
}

// ---- Coordinates ----------------------------------------------------------------------

Vec2 UIModule::windowToLogical(Vec2 p) const {
    auto* render = engine_.module<RenderModule>();
    return render ? render->windowToLogical(p) : p;
}

Vec2 UIModule::touchToLogical(float nx, float ny) const {
    // Touch positions are fractions of the window.
    auto* render = engine_.module<RenderModule>();
    // Without a renderer the canvas size serves as the window size, and windowToLogical() returns
    // the point unchanged: a touch at (0.5, 0.5) lands mid-canvas.
    Vec2 size = render ? render->windowSize() : Vec2{Canvas::kWidth, Canvas::kHeight};
    return windowToLogical({nx * size.x, ny * size.y});
}

// ---- Keyboard -------------------------------------------------------------------------

void UIModule::keyDown(SDL_Keycode key) {
    if (std::find(keysHeld_.begin(), keysHeld_.end(), key) == keysHeld_.end())
        keysHeld_.push_back(key);
    // keyAttack_ remembers which button took the press, so keyUp() releases that one even if the
    // shortcut has since passed to another.
    if (key == SDLK_SPACE && !keyAttack_) {
        keyAttack_ = shortcutButton(ButtonShortcut::Attack);
        if (keyAttack_) keyAttack_->press(kSourceKey);
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (Button* pause = shortcutButton(ButtonShortcut::Pause)) pause->click(kSourceKey);
    }
}

void UIModule::keyUp(SDL_Keycode key) {
    std::erase(keysHeld_, key);
    if (key == SDLK_SPACE && keyAttack_) {
        keyAttack_->release(kSourceKey, true);
        keyAttack_.reset();
    }
}

Vec2 UIModule::keyboardStick(bool aim) const {
    auto held = [this](SDL_Keycode k) {
        return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end() ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out. W with D gives (1, 1), which normalizing brings to about (0.71,
    // 0.71), so diagonals aren't stronger than straight moves.
    Vec2 v = aim ? Vec2{held(SDLK_RIGHT) - held(SDLK_LEFT), held(SDLK_UP) - held(SDLK_DOWN)}
                 : Vec2{held(SDLK_d) - held(SDLK_a), held(SDLK_w) - held(SDLK_s)};
    return v.normalized();
}

// ---- Gamepads -------------------------------------------------------------------------

void UIModule::padAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        log::warning(std::string("Input: can't open gamepad: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but removal, axis and button events carry the
    // instance id, so pads_ is keyed by the latter.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts opens of a device, so closing this extra one leaves the stored controller open.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].controller = c;
    const char* name = SDL_GameControllerName(c);
    log::info(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
}

void UIModule::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Read before the erase destroys the entry; the search below then sees only the remaining
    // pads.
    int held = it->second.attackHeld;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    if (held > 0) {
        // All pads share one attack press, so unplugging a pad ends it only if no other pad still
        // holds an attack button.
        bool other = std::any_of(pads_.begin(), pads_.end(),
                                 [](auto& p) { return p.second.attackHeld > 0; });
        if (!other && padAttack_) {
            padAttack_->release(kSourceGamepad, false);
            padAttack_.reset();
        }
    }
    if (pads_.empty()) gamepadInUse_ = false;
    log::info("Input: gamepad disconnected");
}

void UIModule::padAxis(const SDL_ControllerAxisEvent& e) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    float v = axisValue(e.value);
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            pad.left.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's stick y grows downwards; it is negated so that up is positive, as in
            // keyboardStick().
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
    // Only a firm push counts as using the gamepad, so a slightly drifting stick doesn't fade the
    // touch controls. A push between the dead zone and this limit still steers through
    // feedSticks().
    if (pad.left.length() > kPadActivity || pad.right.length() > kPadActivity) gamepadInUse_ = true;
}

void UIModule::padButton(const SDL_ControllerButtonEvent& e, bool down) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    if (down) gamepadInUse_ = true;
    if (isAttackPadButton(e.button)) {
        // Attack buttons are counted over all pads. With A and the right shoulder pressed in turn,
        // the count going 0 to 1 presses, 1 to 2 and back to 1 does nothing, and 1 to 0 releases.
        int before = 0;
        for (auto& [id, p] : pads_) before += p.attackHeld;
        // After resetInput() has zeroed the count, the up event of a button still held would take
        // it to -1.
        pad.attackHeld = std::max(0, pad.attackHeld + (down ? 1 : -1));
        int after = before + (down ? 1 : -1);
        if (before == 0 && after > 0 && !padAttack_) {
            padAttack_ = shortcutButton(ButtonShortcut::Attack);
            if (padAttack_) padAttack_->press(kSourceGamepad);
        } else if (after <= 0 && padAttack_) {
            padAttack_->release(kSourceGamepad, true);
            padAttack_.reset();
        }
    } else if (e.button == SDL_CONTROLLER_BUTTON_START && down) {
        if (Button* pause = shortcutButton(ButtonShortcut::Pause)) pause->click(kSourceGamepad);
    }
}

// ---- Sticks and fading ----------------------------------------------------------------

void UIModule::feedSticks() {
    // Each stick gets one source, never a sum: an active script first, even when its vector is
    // zero, then a gamepad, then the keyboard.
    const ScriptedInput& script = engine_.scriptedInput();
    Vec2 padMove, padAim;
    for (auto& [id, pad] : pads_) {
        // The first pad found outside the dead zone wins, separately for each role, so one pad may
        // move while another aims.
        if (padMove == Vec2{}) padMove = padStick(pad.left);
        if (padAim == Vec2{}) padAim = padStick(pad.right);
    }
    for (const Ref<Joystick>& stick : sticks_) {
        Joystick* j = stick.get();
        if (!j) continue;
        bool aim = j->role == JoystickRole::Aim;
        Vec2 v;
        if (script.active)
            v = aim ? script.aim : script.move;
        else if (Vec2 pad = aim ? padAim : padMove; pad != Vec2{})
            v = pad;
        else
            v = keyboardStick(aim);
        j->setInput(v);
    }
}

// Moves touchAlpha_ linearly, a full fade taking 0.25 seconds: a frame of 0.05 seconds changes it
// by 0.2. The min and max stop it exactly at the target.
void UIModule::updateFade(float seconds) {
    float target = gamepadInUse_ ? 0.0f : 1.0f;
    float step = seconds / kFadeSeconds;
    touchAlpha_ = touchAlpha_ < target ? std::min(target, touchAlpha_ + step)
                                       : std::max(target, touchAlpha_ - step);
}

}  // namespace platform
