#include "platform/ui/options.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_module.h"

namespace platform {

void LanguageOption::Choose() {
    auto* ui = engine().module<UIModule>();
    if (!ui) {
        log::error("LanguageOption: no UI module");
        return;
    }
    ui->localization().setLanguage(language);
}

void JoystickStyleOption::Choose() {
    if (style == JoystickStyle::Settings) {
        log::error("JoystickStyleOption on '" + object().name() + "': choose Fixed or Floating");
        return;
    }
    engine().prefs().setString(Joystick::kStyleKey,
                               style == JoystickStyle::Floating ? "Floating" : "Fixed");
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::LanguageOption)
QUIVER_REGISTER_COMPONENT(platform::JoystickStyleOption)
