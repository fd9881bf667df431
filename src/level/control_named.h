#pragma once
// The choice between the two attack control modes, and the language panel's toggle.
#include "platform/core/behaviour.h"

class ControlNamed : public platform::Behaviour<ControlNamed> {
  public:
    platform::Ref<platform::Object> Joystick;  ///< the joystick mode option
    platform::Ref<platform::Object> Button;    ///< the button mode option
    platform::Ref<platform::Object> LanguagePanel;

    void SetJoystick();
    void SetButton();
    void SetLanguage();

    void onCreate() override;
    static void declare(platform::Declaration<ControlNamed>& d);

  private:
    bool isLangActive = false;
};
