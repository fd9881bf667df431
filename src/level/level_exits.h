#pragma once
// Leaving a level, keeping the field clean while the hero is away, and the credits scroll.
#include <vector>

#include "platform/core/behaviour.h"

/// On an object with a trigger: the hero entering it loads the next scene of the list.
class GoNext : public platform::Behaviour<GoNext> {
  public:
    void onTriggerBegin(platform::Collider2D& other) override;
};

/// Asks for 60 frames per second, and removes every enemy while no hero is in play.
class FPSManager : public platform::Behaviour<FPSManager> {
  public:
    void onFirstFrame() override;
    void onFrame() override;

  private:
    std::vector<platform::Ref<platform::Object>> removed;  ///< the enemies it last removed
};

/// Moves its object towards a point at a steady speed, stopping on it.
class MoveCredits : public platform::Behaviour<MoveCredits> {
  public:
    platform::Vec3 _targetPoint;
    float _speed = 1;  ///< world units per second
    void onPhysicsStep() override;
    static void declare(platform::Declaration<MoveCredits>& d);
};
