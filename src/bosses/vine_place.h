#pragma once
// One piece of a grown vine: it lasts 5 s, or until the hero touches it.
#include "platform/core/behaviour.h"

class VinePlace : public platform::Behaviour<VinePlace> {
  public:
    static constexpr float kLifetime = 5;  ///< seconds of game time

    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
};
