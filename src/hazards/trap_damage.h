#pragma once
// A spike trap on a 5-second rhythm driven by named animation states: live at once for
// 2.5 s, then dead for 2.5 s, and so on. Its damage zone is the box collider (a trigger) on
// its own object. A hero entering the live zone loses one hit point, and its life label shows
// it at once.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/animator.h"

class Unit;

class TrapDamage : public platform::Behaviour<TrapDamage> {
  public:
    // Kept for the scenes that set them; the trap does not use them.
    platform::Ref<platform::Object> PanelOver;
    platform::Ref<platform::Object> JoystickMove;
    platform::Ref<platform::Object> JoystickAttack;

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<TrapDamage>& d);

  private:
    platform::Routine TrapActive();

    bool isActive = true;  // true: the spikes rise next
    platform::Ref<platform::Animator> animTrap;
    platform::Ref<Unit> playerUnit;
    platform::Ref<platform::BoxCollider2D> zone;
};
