#pragma once
// A boss projectile's own life: gone at its first trigger contact with the hero or an
// obstacle, or `lifeTime` seconds after its first frame. What it does to the hero is the
// hero's business (a projectile that carries BossStage costs one hit point).
#include "platform/core/behaviour.h"

class BossShot : public platform::Behaviour<BossShot> {
  public:
    float lifeTime = 6;  ///< seconds before it goes by itself [> 0]
    /// Layer of the walls and obstacles that stop it.
    static constexpr int kObstacleLayer = 8;

    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<BossShot>& d);
};
