/*
 * Keeps the attack control choice in the preferences as the text "true" (joystick) or "false"
 * (button) and shows the matching option. Creation restores the stored choice; the two setters
 * switch the options and store the new one. The language panel's toggle is separate and is not
 * stored.
 */
#include "level/control_named.h"

#include "hero/progress_keys.h"
#include "level/show_object.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void ControlNamed::declare(Declaration<ControlNamed>& d) {
    d.field("Joystick", &ControlNamed::Joystick)
        .field("Button", &ControlNamed::Button)
        .field("LanguagePanel", &ControlNamed::LanguagePanel)
        .method("SetJoystick", &ControlNamed::SetJoystick)
        .method("SetButton", &ControlNamed::SetButton)
        .method("SetLanguage", &ControlNamed::SetLanguage);
}

void ControlNamed::onCreate() {
    // With nothing stored the button mode is taken. Only the chosen option is shown here; the
    // other is not hidden.
    if (engine().prefs().getString(progress_keys::Control, "false") == "true") {
        log::info("При запуске джойстик");
        show_object::ShowObject(Joystick, true);
    } else {
        log::info("При запуске кнопка");
        show_object::ShowObject(Button, true);
    }
}

void ControlNamed::SetJoystick() {
    log::info("Теперь управление: джойстик");
    show_object::ShowObject(Joystick, true);
    show_object::ShowObject(Button, false);
    engine().prefs().setString(progress_keys::Control, "true");
}

void ControlNamed::SetButton() {
    log::info("Теперь управление: кнопка");
    show_object::ShowObject(Button, true);
    show_object::ShowObject(Joystick, false);
    engine().prefs().setString(progress_keys::Control, "false");
}

void ControlNamed::SetLanguage() {
    // The toggle follows its own flag, which starts false, not the panel's actual state: the first
    // call shows the panel.
    show_object::ShowObject(LanguagePanel, !isLangActive);
    isLangActive = !isLangActive;
}

QUIVER_REGISTER_COMPONENT(ControlNamed)
