#pragma once
// Leaving a level, keeping the field clean while the hero is away, and the credits scroll.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene_list.h"

/// On an object with a trigger: the hero entering it loads the next scene of the list.
/// While a later part of the game is not made yet, the run goes on at the first scene after
/// it that exists, or at the main menu when none does; the skip is logged.
class GoNext : public platform::Behaviour<GoNext> {
  public:
    /// The scene an exit from scene `from` leads to.
    static int NextScene(const platform::SceneList& scenes, int from);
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
