#pragma once
// The Sand Giant: a boss that stands still and fights with three timed sequences that run
// side by side from its first frame until its object goes: volleys of sand traps scattered
// over the arena, meteors called down on the hero, and pairs of summoned mummies. Its hit
// points are a UnitBoss on the same object; its bar and reward are a FillAmountBoss.
#include "platform/core/behaviour.h"
#include "platform/render/animator.h"

class SandGiantAttack : public platform::Behaviour<SandGiantAttack> {
  public:
    // The arena rectangle, world units; the same for every Sand Giant.
    static constexpr float Max_X = 5.6f;
    static constexpr float Max_Y = 3.4f;
    static constexpr float Min_X = -5.97f;
    static constexpr float Min_Y = -4.44f;
    /// Meteors are called only on a hero within this many world units of the boss.
    static constexpr float kMeteorRange = 15;

    platform::Ref<platform::Object> targetPlayer;  ///< the hero, taken on creation
    platform::TemplateRef trapPrefab;              ///< scattered five at a time
    platform::TemplateRef summonPrefab;            ///< created two at a time
    platform::TemplateRef meteorPrefab;            ///< the meteor marker (carries MeteorFall)

    /// A point drawn uniformly in the arena rectangle (x first, then y), depth 0.
    static platform::Vec3 RandomArenaPoint();

    platform::Routine SandAttack();
    platform::Routine MeteorFalling();
    platform::Routine SpawnSummons();

    void onCreate() override;
    void onFirstFrame() override;
    static void declare(platform::Declaration<SandGiantAttack>& d);

  private:
    /// Drawing only: the Giant raises its arms as it sends a volley or calls meteors.
    void gesture();
    void spawn(const platform::TemplateRef& prefab, platform::Vec3 at);
    bool heroInRange() const;

    platform::Ref<platform::Animator> anim;
};
