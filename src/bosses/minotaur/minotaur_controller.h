#pragma once
// The Minotaur's fight: a loop of three actions drawn at random, never the same one twice in
// a row, one at a time:
//   1. run to a run point drawn from `pointRandomizer`, then taunt and call twelve boars;
//   2. run to where the hero stood at the choice, then throw rings of 12, 16 and 20 waves;
//   3. three aimed shots at the hero, a second apart.
// The next action is drawn in the first frame after the last one has ended; a draw equal to
// the last action costs a frame. Runs go over the navigation mesh and have no time limit.
// The boss's hit points are its UnitBoss; its bar, reward and body damage are the boss
// framework's (the body hurts by the name "MinotaurBoss").
#include <vector>

#include "enemies/object_randomizer.h"
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/render/animator.h"

class MinotaurController : public platform::Behaviour<MinotaurController> {
  public:
    static constexpr float kArrival = 1;        ///< a run ends this close to its goal, units
    static constexpr float kRadius = 5;         ///< radius of a ring's aim points, units
    static constexpr float kWaveSpeed = 4;      ///< base speed of ring waves, units/s
    static constexpr float kWaveFactor = 0.7f;  ///< ring waves fly at 4 x 0.7 = 2.8 units/s
    static constexpr float kShotImpulse = 5;    ///< impulse of an aimed shot per unit direction
    static constexpr int kBoarPoints = 4;       ///< boar spawn points used by the taunt
    static constexpr int kTauntPasses = 3;      ///< passes over the four points
    static constexpr float kBoarWait = 0.5f;    ///< seconds after each boar and after a pass
    static constexpr int kRingSizes[3] = {12, 16, 20};
    static constexpr float kRingWait = 1;  ///< seconds after each ring
    static constexpr int kAimedShots = 3;
    static constexpr float kShotWait = 1;  ///< seconds after each aimed shot

    platform::Ref<platform::Animator> MinotaurAnimator;
    platform::TemplateRef WildBoarPrefab;             ///< called by the taunt
    platform::TemplateRef waveProjectile;             ///< one wave of a ring
    platform::Ref<ObjectRandomizer> pointRandomizer;  ///< the arena's run points
    /// Where the taunt's boars appear; the first four are used (hold at least four).
    std::vector<platform::Ref<platform::Object>> spawnPointsEnemy;
    platform::Ref<platform::Object> Marker;  ///< the muzzle of the aimed shots
    platform::TemplateRef projectileWave;    ///< the aimed shot
    platform::Ref<platform::NavMeshAgent> navAgent;

    /// One ring of `countWave` waves leaving the boss's position, evenly spaced, the first
    /// along +y and the next ones turning towards +x. Nothing for a count below 1.
    void SpawnProjectile(int countWave);

    int lastAction() const { return _lastAction; }
    bool acting() const { return isAction; }
    bool running() const { return isMove; }
    platform::Vec2 runTarget() const { return target; }
    platform::Object* runPoint() const { return _point.get(); }

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    static void declare(platform::Declaration<MinotaurController>& d);

  private:
    platform::Routine MoveToPoint();
    platform::Routine MoveToPlayer();
    platform::Routine Tount_BoarSpawned();
    platform::Routine CuttingWave();
    platform::Routine ThridAttack(platform::Ref<platform::Object> aimAt);

    /// The bool of the side rule: "isRight" when the run went left (x below 0), else "isLeft".
    const char* side() const { return _direction.x < 0 ? "isRight" : "isLeft"; }
    void setBool(const char* name, bool value);
    void setBossUnit(bool on);
    platform::Vec2 position2D() const;
    /// The goal of the run in progress, depth 0.
    platform::Vec3 runGoal() const;
    /// The end of a run: the agent stops and the running flags clear.
    void arrive();

    platform::Ref<platform::Object> _targetPlayer;
    bool isMove = false;
    bool isAction = false;
    bool isRunAttack = false;
    bool isRunToPlayer = false;
    platform::Vec2 _direction;
    platform::Vec2 target;
    platform::Ref<platform::Object> _point;
    int _lastAction = 0;
    float _radius = kRadius;
    float _waveSpeed = kWaveSpeed;
};
