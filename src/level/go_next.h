#pragma once
// Leaving a level for the next scene of the list.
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
