#pragma once
// A fire elemental ally: runs on the navigation mesh to the nearest enemy ("Enemy") and,
// within one world unit of it, throws fire projectiles at it at its own rate. It sleeps
// (stands, no shots) while `isSleep` is set, travels with the hero across scene loads, and
// removes itself when the main menu (scene 0) loads.
//
// Targeting runs every frame; movement every physics step, towards the target chosen in the
// last frame. The shot clock is game time, so it keeps running while the ally sleeps.
#include "hero/ally.h"
#include "platform/core/behaviour.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/render/animator.h"

class FireElemMove : public platform::Behaviour<FireElemMove>, public Ally {
  public:
    /// Shots leave only at this distance to the target or closer, world units.
    static constexpr float kReach = 1.0f;
    /// Impulse of a shot per unit of direction (velocity change = impulse / mass).
    static constexpr float kShotImpulse = 10;

    platform::Ref<platform::NavMeshAgent> agent;  ///< moves the elemental
    platform::Ref<platform::Animator> anim;       ///< the elemental's animation
    platform::TemplateRef fireBullet;             ///< the fire projectile
    float fireRate = 0;  ///< least seconds of game time between two shots [>= 0]
    /// Sleeping: no chase, no shots. Written by the hero's death and respawn, which then
    /// calls PlayingAnimSleep(). Not a designer field.
    bool isSleep = false;

    void SetSleep(bool asleep) override { isSleep = asleep; }
    /// Shows the sleep state: animation bool "isSleep" = `isSleep`.
    void PlayingAnimSleep() override;
    /// The nearest active "Enemy" by straight-line distance (ties keep the tag search's
    /// order), or none.
    platform::Object* GetClosest() const;
    /// One shot at `target`: a copy of `fireBullet` at the elemental, turned towards the
    /// target and pushed with an impulse of 10 along that direction. Nothing when the two
    /// stand on the same spot.
    void AimAutoShoot(platform::Object& target);

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSceneLoaded(int sceneIndex) override;
    static void declare(platform::Declaration<FireElemMove>& d);

  private:
    double _nextFire = 0;  // earliest game time of the next shot
    platform::Ref<platform::Object> target;
    platform::Vec3 dir;  // unit direction to the target, or zero
    float dist = 0;      // distance to the target at the last check
};
