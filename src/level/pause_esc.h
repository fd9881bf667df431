#pragma once
// The pause toggle: stops game time and swaps the controls for the pause panel. There is
// nothing to pause while no hero is in play (away to respawn, or gone with the game-over
// panel showing). Losing the window's focus pauses through the same toggle.
#include "platform/core/behaviour.h"

class PauseEsc : public platform::Behaviour<PauseEsc> {
  public:
    platform::Ref<platform::Object> panel;
    platform::Ref<platform::Object> JoystickMove;
    platform::Ref<platform::Object> JoystickAttack;
    platform::Ref<platform::Object> ButtonkAttack;

    /// Pauses or resumes; a pause without a hero in play is refused.
    void Pause();
    bool isControl() const;

    void onFirstFrame() override;
    void onApplicationFocus(bool focused) override;
    static void declare(platform::Declaration<PauseEsc>& d);

  private:
    bool heroInPlay() const;
    bool paused = false;
};
