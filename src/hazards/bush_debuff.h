#pragma once
// A patch of thick ground: the hero walks at 0.6 of its speed while inside, and the patch
// vanishes 6 s after it appears. Slows multiply, so two overlapping patches give 0.36.
// Its removal ends the hero's contact (the physics world reports the end of an overlap when a
// trigger goes), which is what gives the speed back to a hero standing in it at the end.
#include "platform/core/behaviour.h"

class BushDebuff : public platform::Behaviour<BushDebuff> {
  public:
    static constexpr float kSlow = 0.6f;      ///< speed factor while inside
    static constexpr float kLifetime = 6.0f;  ///< seconds of game time before it vanishes

    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    void onTriggerEnd(platform::Collider2D& other) override;
};
