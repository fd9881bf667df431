#pragma once
// The pause toggle: stops game time and swaps the controls for the pause panel.
#include "platform/core/behaviour.h"

class PauseEsc : public platform::Behaviour<PauseEsc> {
  public:
    platform::Ref<platform::Object> panel;
    platform::Ref<platform::Object> JoystickMove;
    platform::Ref<platform::Object> JoystickAttack;
    platform::Ref<platform::Object> ButtonkAttack;

    void Pause();
    bool isControl() const;

    void onFirstFrame() override;
    static void declare(platform::Declaration<PauseEsc>& d);

  private:
    bool paused = false;
};
