/*
 * Ties settings buttons to the choice in force. Choose() writes the choice, to Localization for a
 * language and to the preferences for a stick style, and onFrame() reads it back from there to
 * colour the button's image. An option keeps no selected flag of its own, so a group of them stays
 * in step without the options knowing each other.
 */
#include "platform/ui/options.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_image.h"

namespace platform {

void LanguageOption::Choose() {
    Localization* languages = Localization::of(engine());
    if (!languages) {
        log::error("LanguageOption: no UI module");
        return;
    }
    languages->setLanguage(language);
}

namespace {
void showChosen(const Component& option, bool chosen, Color on, Color off) {
    // An option without a UIImage on its object still works but shows no colour.
    if (auto* image = option.getComponent<UIImage>()) image->color = chosen ? on : off;
}
}  // namespace

bool LanguageOption::chosen() const {
    Localization* languages = Localization::of(engine());
    return languages && languages->language() == language;
}

void LanguageOption::onFrame() {
    showChosen(*this, chosen(), chosenColor, idleColor);
}

bool JoystickStyleOption::chosen() const {
    // A missing key counts as Fixed, and so does any stored text other than "Floating".
    const bool floating = engine().prefs().getString(Joystick::kStyleKey, "Fixed") == "Floating";
    return (style == JoystickStyle::Floating) == floating;
}

void JoystickStyleOption::onFrame() {
    showChosen(*this, chosen(), chosenColor, idleColor);
}

void JoystickStyleOption::Choose() {
    // Only a concrete style can be stored: Settings is the value that tells a stick to look here.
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
