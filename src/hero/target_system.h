#pragma once
// A self-contained automatic shooter: every frame it picks the nearest enemy and, whenever
// its clock allows, shoots an arrow at it. Its clock only advances while a target exists. It
// sets no damage, plays no sound and writes no animation parameter.
#include "platform/core/behaviour.h"

class TargetSystem : public platform::Behaviour<TargetSystem> {
  public:
    platform::Ref<platform::Object> crossHair;  ///< where the arrows appear
    platform::TemplateRef bulletPrefab;
    float fireRate = 0.5f;  ///< seconds between shots [>= 0]

    void onFrame() override;

    static void declare(platform::Declaration<TargetSystem>& d);

  private:
    platform::Ref<platform::Object> closest;
    double nextFire = 0;
};
