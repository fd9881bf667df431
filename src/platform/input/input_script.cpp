// Scripted input: a replayed script (or a test) presses buttons, moves sliders, taps keys and
// holds the attack button as a player would.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"

namespace platform {

void InputModule::applyScript() {
    ScriptedInput& script = engine_.scriptedInput();
    if (!script.active) {
        if (scriptAttackDown_) releaseAction(scriptAttack_, kSourceScript, false);
        scriptAttack_ = false;
        scriptAttackDown_ = false;
        return;
    }
    // A script's stick that changes is the latest use of that stick.
    if (script.aim != scriptAim_) stickUse(InputStick::Aim) = used(), scriptAim_ = script.aim;
    if (script.move != scriptMove_) stickUse(InputStick::Move) = used(), scriptMove_ = script.move;
    std::vector<ScriptedEvent> events = std::move(script.events);
    script.events.clear();
    for (const ScriptedEvent& e : events) {
        switch (e.kind) {
            case ScriptedEvent::Kind::Click:
                if (!listener_ || !listener_->clickNamed(e.name))
                    log::error("Input script: no active button named '" + e.name + "'");
                break;
            case ScriptedEvent::Kind::Slider:
                if (!listener_ || !listener_->slideNamed(e.name, e.value))
                    log::error("Input script: no active slider named '" + e.name + "'");
                break;
            case ScriptedEvent::Kind::Key: {
                SDL_Keycode key = SDL_GetKeyFromName(e.name.c_str());
                if (key == SDLK_UNKNOWN) {
                    log::error("Input script: unknown key '" + e.name + "'");
                    break;
                }
                keyDown(key);
                keyUp(key);
                break;
            }
            case ScriptedEvent::Kind::MouseMove:
                mouseMotion(e.point);
                break;
            case ScriptedEvent::Kind::MouseButton:
                mouseButton(e.down, mouse_.point);
                break;
        }
    }
    if (!script.attackDown && scriptAttackDown_) releaseAction(scriptAttack_, kSourceScript, true);
    scriptAttackDown_ = script.attackDown;
    // A held attack waits for its button: a script may hold it before the hero's interface
    // exists, and a new run brings a new button.
    if (scriptAttackDown_) scriptAttack_ = holdAction(kSourceScript);
}

}  // namespace platform
