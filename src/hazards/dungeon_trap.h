#pragma once
// A spike trap on a 7-second rhythm. Its damage zone is the box collider (a trigger) on its
// own object: the spikes rise at `_timeStart`, the zone goes live one warning second later
// and stays live for 3.5 s, then the spikes sink and the zone is dead for 3.5 s. A hero
// entering the live zone loses one hit point and sees the life label change at once.
// Only enter events count: a hero standing still in a zone that switches on is hit only if
// the physics reports the new contact.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/animator.h"

class DungeonTrap : public platform::Behaviour<DungeonTrap> {
  public:
    platform::Ref<platform::Animator> animTrap;  ///< the spikes; bool "isActive" drives them
    float _timeStart = 1.0f;                     ///< seconds before the first rise [>= 0]

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<DungeonTrap>& d);

  private:
    platform::Routine LoopTrap();
    void setZone(bool live);

    bool isActive = true;  // true: the spikes rise next
    platform::Ref<platform::BoxCollider2D> zone;
};
