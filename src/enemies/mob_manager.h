#pragma once
// An ordinary enemy: chases the hero over the navigation mesh, faces left or right as it
// goes, and dies in a short fixed sequence when an arrow kills it, maybe leaving an item or
// a trap. Its hit points are its UnitEnemy's; touching the hero is the hero's business.
#include "enemies/object_randomizer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/render/animator.h"

class MobManager : public platform::Behaviour<MobManager> {
  public:
    platform::TemplateRef anyTrap;                   ///< left where it dies; may be empty
    platform::Ref<ObjectRandomizer> dropRandomizer;  ///< drop table of item templates
    platform::Asset<platform::AudioClip> clipDead;   ///< death sound
    platform::Ref<platform::AudioSource> SoundDead;  ///< plays the death sound
    /// The active hero ("Player") found at creation; none if there was none then.
    platform::Ref<platform::Object> target;

    /// The death, at once: tag "Dead" (no longer a target or a living enemy), death sound
    /// and animation, box collider and agent off; the object goes 0.55 s of game time later.
    void LastStepInHell();
    /// The chance of a drop at `myVector` (the victim's position): r in [0.1, 0.99];
    /// r >= 0.5 copies an item of the drop table there; 0.2 < r < 0.5 copies `anyTrap` at
    /// the enemy's own position; otherwise nothing.
    void ItemDrop(platform::Vec2 myVector);

    void onCreate() override;
    void onPhysicsStep() override;
    static void declare(platform::Declaration<MobManager>& d);

  private:
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::Animator> anim;
    bool isAlive = true;
};
