#pragma once
// The Big Ent, second stage of the third boss fight. It sleeps (untouchable, not an enemy,
// its bar full) until the plant boss calls StageTwoEntBoss(); 2 s later it is an "Enemy" and
// loops through four actions drawn at random, never the same twice in a row: two leaf volleys
// at the hero, three roots erupting where the hero stood, a defence of two rings of leaf
// guards with four tethered creatures crawling after the hero, and a 6 s walk towards the
// hero on the navigation mesh. Its bar's reward and exit are its FillAmountBoss's, switched
// on when it wakes.
#include <vector>

#include "bosses/fill_amount_boss.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "platform/core/behaviour.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/animator.h"
#include "platform/ui/ui_image.h"

class BigEntController : public platform::Behaviour<BigEntController> {
  public:
    static constexpr float kWakeTime = 2;        ///< seconds from the call to the fight
    static constexpr float kLeafImpulse = 5;     ///< along a leaf point's x axis
    static constexpr int kSmallRing = 30;        ///< guards of the inner ring
    static constexpr int kBigRing = 60;          ///< guards of the outer ring
    static constexpr float kSmallRadius = 1.5f;  ///< world units
    static constexpr float kBigRadius = 2;       ///< world units
    static constexpr float kWalkTime = 6;        ///< seconds of action 4
    static constexpr float kPi = 3.1415927f;

    platform::Ref<platform::UIImage> hpBossBar;
    platform::Ref<platform::NavMeshAgent> navAgent;  ///< disabled until it wakes
    platform::Ref<platform::BoxCollider2D> boxCol;   ///< the body; disabled until it wakes
    platform::Ref<platform::Animator> BigEntAnimator;
    platform::Ref<UnitBoss> unitBoss;
    platform::Ref<FillAmountBoss> amountBoss;     ///< disabled until it wakes
    platform::TemplateRef LeafPrefab;             ///< leaf of action 1; its body takes impulses
    platform::Ref<platform::Object> CenterPoint;  ///< pivot of the leaf points
    std::vector<platform::Ref<platform::Object>> LeafSpawnPoints;
    platform::TemplateRef rootPlace;    ///< root marker of action 2 (carries RootSpawn)
    platform::TemplateRef LeafProtect;  ///< guard of action 3
    platform::TemplateRef plantera;     ///< tethered creature of action 3

    /// Wakes the Ent: 2 s later it fights.
    void StageTwoEntBoss();
    /// Turns `pivot` so that its x axis points at `target`; nothing if either is gone.
    void LookAt(platform::Object* pivot, const platform::Object* target);

    bool asleep() const { return isSleep; }
    bool acting() const { return isAction; }
    int lastAction() const { return _lastAction; }

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    static void declare(platform::Declaration<BigEntController>& d);

  private:
    platform::Routine UnsleepBigEnt();
    platform::Routine FirstAttack();
    platform::Routine SecondAttack();
    platform::Routine ThridAttack();
    platform::Routine FourthAttack_Small_Def();
    platform::Routine FourthAttack_Big_Def();
    platform::Routine FourthAttack();
    void Volley();
    void startAction(int k);

    bool isSleep = true;
    bool isAction = false;
    bool isMove = false;
    int _lastAction = 0;
    platform::Vec2 _direction;
    platform::Ref<platform::Object> _target;
    float maxHP = 0;
};
