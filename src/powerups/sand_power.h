#pragma once
// The sand aura: SandActive on the hero switches the aura object on and off; SandPower on
// the aura halves the speed of every navigation agent entering its trigger and doubles it
// again on each leave. An agent that enters through two colliders is slowed twice (and each
// leave doubles it once). Switching the aura off ends its contacts, so the agents inside get
// their speed back.
#include "platform/core/behaviour.h"

class SandActive : public platform::Behaviour<SandActive> {
  public:
    platform::Ref<platform::Object> SandBuff;  ///< the aura that goes with the hero; inactive

    void Active();
    void Disable();
    static void declare(platform::Declaration<SandActive>& d);
};

class SandPower : public platform::Behaviour<SandPower> {
  public:
    void onTriggerBegin(platform::Collider2D& other) override;
    void onTriggerEnd(platform::Collider2D& other) override;
};
