// Scripted input: a replayed script (or a test) presses buttons, moves sliders, taps keys and
// holds the attack button as a player would.
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_module.h"

namespace platform {

void UIModule::applyScript() {
    ScriptedInput& script = engine_.scriptedInput();
    if (!script.active) {
        if (scriptAttackDown_ && scriptAttack_) scriptAttack_->release(kSourceScript, false);
        scriptAttack_.reset();
        scriptAttackDown_ = false;
        return;
    }
    std::vector<ScriptedEvent> events = std::move(script.events);
    script.events.clear();
    for (const ScriptedEvent& e : events) {
        switch (e.kind) {
            case ScriptedEvent::Kind::Click:
                if (Button* b = findNamed<Button>(e.name))
                    b->click(kSourceScript);
                else
                    log::error("Input script: no active button named '" + e.name + "'");
                break;
            case ScriptedEvent::Kind::Slider:
                if (Slider* s = findNamed<Slider>(e.name))
                    s->setValue(e.value);
                else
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
        }
    }
    if (!script.attackDown && scriptAttackDown_ && scriptAttack_) {
        scriptAttack_->release(kSourceScript, true);
        scriptAttack_.reset();
    }
    scriptAttackDown_ = script.attackDown;
    // A held attack waits for its button: a script may hold it before the hero's interface
    // exists, and a new run brings a new button.
    if (scriptAttackDown_ && !scriptAttack_) {
        scriptAttack_ = shortcutButton(ButtonShortcut::Attack);
        if (scriptAttack_) scriptAttack_->press(kSourceScript);
    }
}

}  // namespace platform
