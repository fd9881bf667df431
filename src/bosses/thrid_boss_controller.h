#pragma once
// The plant boss, first stage of the third boss fight. It stands still; its body is four
// roots whose hit points the bar shows together. While a root lives it loops through three
// attacks drawn at random, never the same twice in a row: summons at fixed points, vines that
// grow across the arena, and fans of three bullets turned towards the hero. In the frame it
// finds every root gone it wakes the Big Ent and removes itself.
#include <vector>

#include "bosses/vine_growth.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "platform/core/behaviour.h"
#include "platform/ui/ui_image.h"

class ThridBossController : public platform::Behaviour<ThridBossController> {
  public:
    static constexpr int kRoots = 4;              ///< entries of `Roots` that count
    static constexpr float kBulletImpulse = 5;    ///< along a bullet point's x axis
    static constexpr float kSummonInterval = 2;   ///< seconds between the waves of attack 1
    static constexpr float kVineStep = 0.15f;     ///< growth speed-up per living root
    static constexpr float kVineAttackWait = 10;  ///< seconds attack 2 lasts after its vines

    platform::Ref<platform::UIImage> hpBossBar;
    std::vector<platform::Ref<UnitBoss>> Roots;                ///< the four roots, entries 0 to 3
    std::vector<platform::Ref<platform::Object>> PointsSpawn;  ///< where attack 1 summons
    /// Bullet points of attack 3 in groups of three; group g is 3g, 3g+1, 3g+2.
    std::vector<platform::Ref<platform::Object>> PointsSpawnBullet;
    /// One pivot per bullet group, turned to face the hero; the group's points turn with it.
    std::vector<platform::Ref<platform::Object>> CenterPointsSpawn;
    platform::TemplateRef summonEnt;  ///< the creature attack 1 summons
    platform::TemplateRef bullet;     ///< the bullet of attack 3; its body takes impulses
    std::vector<platform::Ref<VineGrowth>> Vines;  ///< grown by attack 2
    platform::Ref<platform::Object> BigEnt;        ///< carries the Big Ent's controller

    int lastAttack() const { return LastAttack; }
    bool ready() const { return isAttack; }
    /// The pivot a bullet group turns: its own, by the group's number.
    static int PivotOf(int group) { return group; }

    void onFirstFrame() override;
    void onFrame() override;
    static void declare(platform::Declaration<ThridBossController>& d);

    /// Turns `pivot` so that its x axis points at `target`; nothing if either is gone.
    void LookAt(platform::Object* pivot, const platform::Object* target);

  private:
    platform::Routine FirstAttack();
    platform::Routine SecondAttack();
    platform::Routine ThridAttack();
    /// Fires one group's three bullets; false when the group is gone (no wait then).
    bool FireGroup(int group);
    int livingRoots() const;

    float maxHP = 0;
    bool isAttack = true;
    int NumAttack = 0;
    int LastAttack = 0;
    platform::Ref<platform::Object> _player;
    int currentHP = 0;
};
