#pragma once
// Settings choices to bind to buttons: a language, a stick style.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/joystick.h"

namespace platform {

/// Choose() switches the game to `language` and stores the choice ("Language").
class LanguageOption : public Behaviour<LanguageOption> {
  public:
    std::string language = "en";  ///< a language code with a phrase file ("en", "ru")

    void Choose();

    static void declare(Declaration<LanguageOption>& d) {
        d.field("language", &LanguageOption::language, "language code")
            .method("Choose", &LanguageOption::Choose);
    }
};

/// Choose() stores `style` under "JoystickStyle"; sticks of style Settings follow at once.
class JoystickStyleOption : public Behaviour<JoystickStyleOption> {
  public:
    JoystickStyle style = JoystickStyle::Fixed;  ///< Fixed or Floating

    void Choose();

    static void declare(Declaration<JoystickStyleOption>& d) {
        d.field("style", &JoystickStyleOption::style)
            .method("Choose", &JoystickStyleOption::Choose);
    }
};

}  // namespace platform
