#pragma once
// The credits scroll.
#include "platform/core/behaviour.h"

/// Moves its object towards a point at a steady speed, stopping on it.
class MoveCredits : public platform::Behaviour<MoveCredits> {
  public:
    platform::Vec3 _targetPoint;
    float _speed = 1;  ///< world units per second
    void onPhysicsStep() override;
    static void declare(platform::Declaration<MoveCredits>& d);
};
