#pragma once
// A running buff's indicator on the HUD: its bar shrinks from full to empty over
// `startingTime` seconds of game time, and the indicator goes one frame after the bar is empty.
#include "platform/core/behaviour.h"
#include "platform/ui/ui_image.h"

class BuffTimer : public platform::Behaviour<BuffTimer> {
  public:
    float startingTime = 5;  ///< seconds; the pickup sets it before the first frame
    platform::Ref<platform::UIImage> timeBar;  ///< the bar whose fill shows the time left

    void onFirstFrame() override;
    void onFrame() override;
    float TimeLeft() const { return timeLeft; }
    static void declare(platform::Declaration<BuffTimer>& d);

  private:
    float timeLeft = 0;
};
