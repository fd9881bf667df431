#pragma once
// Scene entry of the hero. After every scene load it applies the stored fire interval, speed
// and damage (which is when a shop purchase takes effect) and puts the hero at the level's
// start: (0, -4, 0) in scenes 6, 11 and 16, the origin elsewhere. Loading the main menu (0)
// or scene 17 ends the run instead (the hero with all it carries, see end_run.h). The load of the
// hero's own first scene counts too.
#include "platform/core/behaviour.h"

class PlayerAttack;
class PlayerMovement;
class Unit;

class LoadScene : public platform::Behaviour<LoadScene> {
  public:
    platform::Ref<PlayerAttack> playerAttack;
    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<Unit> playerDamage;

    /// Scene loads are heard while enabled; both changes are logged.
    void onEnable() override;
    void onDisable() override;
    void onSceneLoaded(int sceneIndex) override;

    static void declare(platform::Declaration<LoadScene>& d);
};
