#pragma once
// Lets every level start on its own: a level that finds no hero (a run begins here, or the
// level was started directly) creates one; one that finds the carried hero does nothing.
#include "platform/core/behaviour.h"

class HeroSpawner : public platform::Behaviour<HeroSpawner> {
  public:
    platform::TemplateRef heroTemplate;
    platform::Vec3 position;  ///< where a new hero starts, world units

    void onCreate() override;
    static void declare(platform::Declaration<HeroSpawner>& d);
};
