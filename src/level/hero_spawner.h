#pragma once
// Lets every level start on its own: a level that finds no hero (a run begins here, or the
// level was started directly) creates one; one that finds the carried hero does nothing.
//
// A hero created here begins a new run, unless this level is the one the stored run was left
// in (the main menu's Continue): then the run goes on with the upgrades it bought. A new run
// first creates `progressReset`, whose FuckingTrash resets the progress, so a level started
// directly (a test entry of the menu, a fresh install) plays like one reached from Start.
#include "platform/core/behaviour.h"

class HeroSpawner : public platform::Behaviour<HeroSpawner> {
  public:
    platform::TemplateRef heroTemplate;
    platform::Vec3 position;  ///< where a new hero starts, world units
    /// Created before the hero of a new run; none where the scene resets the progress itself.
    platform::TemplateRef progressReset;

    void onCreate() override;
    static void declare(platform::Declaration<HeroSpawner>& d);
};
