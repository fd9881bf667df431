#pragma once
// How long a boss's thrown or placed piece (a bullet, a leaf, a guard) stays: it goes after
// `lifeTime`, and, when `vanishOnHit` is set, as soon as its trigger meets a solid body (the
// hero, a wall). What it does to the hero is its BossStage's business.
#include "platform/core/behaviour.h"

class PieceLifetime : public platform::Behaviour<PieceLifetime> {
  public:
    float lifeTime = 5;       ///< seconds of game time [> 0]
    bool vanishOnHit = true;  ///< goes at its first solid contact

    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PieceLifetime>& d);
};
