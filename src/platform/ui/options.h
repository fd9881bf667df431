#pragma once
// Settings choices to bind to buttons: a language, a stick style. The option in force
// shows it: its button's image takes `chosenColor`, the others `idleColor`.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/joystick.h"

namespace platform {

/// Choose() switches the game to `language` and stores the choice ("Language").
class LanguageOption : public Behaviour<LanguageOption> {
  public:
    std::string language = "en";  ///< a language code with a phrase file ("en", "ru")

    Color chosenColor{0.16f, 0.55f, 0.55f, 1};
    Color idleColor{0.11f, 0.23f, 0.34f, 1};

    void Choose();
    /// The game speaks this option's language.
    bool chosen() const;
    void onFrame() override;

    static void declare(Declaration<LanguageOption>& d) {
        d.field("language", &LanguageOption::language, "language code")
            .field("chosenColor", &LanguageOption::chosenColor)
            .field("idleColor", &LanguageOption::idleColor)
            .method("Choose", &LanguageOption::Choose);
    }
};

/// Choose() stores `style` under "JoystickStyle"; sticks of style Settings follow at once.
class JoystickStyleOption : public Behaviour<JoystickStyleOption> {
  public:
    JoystickStyle style = JoystickStyle::Fixed;  ///< Fixed or Floating

    Color chosenColor{0.16f, 0.55f, 0.55f, 1};
    Color idleColor{0.11f, 0.23f, 0.34f, 1};

    void Choose();
    /// The stored stick style is this option's.
    bool chosen() const;
    void onFrame() override;

    static void declare(Declaration<JoystickStyleOption>& d) {
        d.field("style", &JoystickStyleOption::style)
            .field("chosenColor", &JoystickStyleOption::chosenColor)
            .field("idleColor", &JoystickStyleOption::idleColor)
            .method("Choose", &JoystickStyleOption::Choose);
    }
};

}  // namespace platform
