#include "platform/ui/options.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/localization.h"

namespace platform {

void LanguageOption::Choose() {
    Localization* languages = Localization::of(engine());
    if (!languages) {
        log::error("LanguageOption: no UI module");
        return;
    }
    languages->setLanguage(language);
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
