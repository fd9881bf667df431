#pragma once
// A mummy summoned by the Sand Giant: chases the hero like an ordinary enemy, but carries a
// UnitBoss (isBoss false), never leaves a trap, and vanishes, maybe dropping an item, when
// its body bumps into the hero.
#include "enemies/object_randomizer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/render/animator.h"

class MummyWalk : public platform::Behaviour<MummyWalk> {
  public:
    /// Physics layers that every mummy keeps apart (a global setting, set at each creation).
    static constexpr int kIgnoredLayerA = 10;
    static constexpr int kIgnoredLayerB = 13;

    platform::Ref<ObjectRandomizer> dropRandomizer;  ///< drop table of item templates
    platform::Asset<platform::AudioClip> clipDead;   ///< death sound
    platform::Ref<platform::AudioSource> SoundDead;  ///< plays the death sound

    /// The same death as an ordinary enemy's (tag "Dead", removal 0.55 s later).
    void LastStepInHell();
    /// n in 1..99; n > 50 (49 of the 99 values) copies an item of the drop table at
    /// (myVector.x, myVector.y, 0).
    void ItemDrop(platform::Vec2 myVector);

    void onCreate() override;
    void onPhysicsStep() override;
    void onCollisionBegin(const platform::Collision2D& collision) override;
    static void declare(platform::Declaration<MummyWalk>& d);

  private:
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::Animator> anim;
    bool isAlive = true;
    /// The hero found at creation (its transform is what the mummy follows).
    platform::Ref<platform::Object> target;
};
