#pragma once
// The whole seconds still to survive, written beside the survival timer's bar. Drawing
// only: it reads the timer and changes nothing.
#include "level/time_manager.h"
#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

class TimerSeconds : public platform::Behaviour<TimerSeconds> {
  public:
    platform::Ref<TimeManager> timer;
    platform::Ref<platform::Label> label;

    void onFrame() override;

    static void declare(platform::Declaration<TimerSeconds>& d) {
        d.field("timer", &TimerSeconds::timer).field("label", &TimerSeconds::label);
    }

  private:
    int shown_ = -1;
};
