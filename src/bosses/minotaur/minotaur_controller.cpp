/*
 * Drives the boss through three actions, one at a time, with isAction as the lock. Two of them are
 * chains: a run routine moves the boss to a goal, then starts the attack that belongs to it, and
 * only that attack releases the lock. The physics step does the steering while isMove is set,
 * taking its goal from runGoal, so the run routines merely watch the distance.
 */
#include "bosses/minotaur/minotaur_controller.h"

#include <cmath>

#include "hero/unit_boss.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

void MinotaurController::declare(Declaration<MinotaurController>& d) {
    d.field("MinotaurAnimator", &MinotaurController::MinotaurAnimator, "the boss's animator")
        .field("WildBoarPrefab", &MinotaurController::WildBoarPrefab, "boar called by the taunt")
        .field("waveProjectile", &MinotaurController::waveProjectile, "one wave of a ring")
        .field("pointRandomizer", &MinotaurController::pointRandomizer, "the run points")
        .field("spawnPointsEnemy", &MinotaurController::spawnPointsEnemy,
               "boar spawn points; the first four are used")
        .field("Marker", &MinotaurController::Marker, "muzzle of the aimed shots")
        .field("projectileWave", &MinotaurController::projectileWave, "the aimed shot")
        .field("navAgent", &MinotaurController::navAgent, "agent that moves the boss");
}

void MinotaurController::onFirstFrame() {
    if (navAgent) {
        navAgent->updateRotation = false;
        navAgent->updateUpAxis = false;
    }
    _targetPlayer = engine().findWithTag("Player");
}

Vec2 MinotaurController::position2D() const {
    return transform().position().xy();
}

void MinotaurController::setBool(const char* name, bool value) {
    if (MinotaurAnimator) MinotaurAnimator->SetBool(name, value);
}

void MinotaurController::setBossUnit(bool on) {
    if (auto* unit = getComponent<UnitBoss>()) unit->setEnabled(on);
}

void MinotaurController::onFrame() {
    if (isAction) return;
    // The boss needs the hero for every action; once the run is over it stands.
    if (!_targetPlayer) return;
    // The lock is open, so whatever is stopped here belongs to a finished action.
    stopAllRoutines();
    const int k = Random::range(1, 4);
    // A repeat is dropped with the lock still open, and the next frame draws again.
    if (k == _lastAction) return;
    _lastAction = k;
    switch (k) {
        case 1:
            isRunAttack = true;
            isAction = true;
            _point = pointRandomizer ? pointRandomizer->RandomObject() : nullptr;
            startRoutine(MoveToPoint());
            log::info("Первая атака");
            break;
        case 2:
            // The hero's place is copied once, so the boss runs to where the hero stood and does
            // not follow.
            target = _targetPlayer->transform().position().xy();
            isRunToPlayer = true;
            isAction = true;
            startRoutine(MoveToPlayer());
            log::info("Вторая атака");
            break;
        default:
            startRoutine(ThridAttack(_targetPlayer));
            isAction = true;
            log::info("Третья атака");
            break;
    }
}

// isRunAttack chooses between the drawn point and the copied hero position. Without a point the
// goal is the boss's own place, so the distance is 0 and MoveToPoint ends its loop at once.
Vec3 MinotaurController::runGoal() const {
    if (isRunAttack) return _point ? _point->transform().position() : transform().position();
    return {target.x, target.y, 0};
}

void MinotaurController::onPhysicsStep() {
    if (!isMove) {
        if (MinotaurAnimator) MinotaurAnimator->SetFloat("Speed", 0);
        return;
    }
    const Vec3 goal = runGoal();
    if (navAgent) navAgent->setDestination(goal);
    _direction = (goal.xy() - position2D()).normalized();
    if (MinotaurAnimator) {
        MinotaurAnimator->SetFloat("Horizontal", _direction.x);
        // The dot product of a unit vector with itself is 1, so Speed tells the animator that the
        // boss runs, not how fast.
        MinotaurAnimator->SetFloat("Speed", dot(_direction, _direction));
    }
}

void MinotaurController::arrive() {
    if (navAgent) navAgent->setStopped(true);
    isMove = false;
}

Routine MinotaurController::MoveToPoint() {
    if (!_point) log::warning("MinotaurController: no run point drawn; the taunt starts here");
    // Must be set before the loop: the physics step sends the agent its destination only while
    // this is true, and the boss would never arrive otherwise.
    isMove = true;
    while (distance(position2D(), runGoal().xy()) > kArrival) {
        // Lifts the stop that arrive left at the end of the previous run.
        if (navAgent) navAgent->setStopped(false);
        co_await WaitFrame{};
    }
    arrive();
    // Cleared only after the loop, since runGoal needs it to keep pointing at the run point.
    isRunAttack = false;
    // isAction stays true across the hand-over, so onFrame cannot draw a new action in between;
    // the taunt lowers it.
    startRoutine(Tount_BoarSpawned());
}

Routine MinotaurController::MoveToPlayer() {
    isMove = true;
    while (distance(position2D(), target) > kArrival) {
        if (navAgent) navAgent->setStopped(false);
        co_await WaitFrame{};
    }
    arrive();
    isRunToPlayer = false;
    startRoutine(CuttingWave());
}

Routine MinotaurController::Tount_BoarSpawned() {
    const char* held = side();
    setBool("isTount", true);
    setBool(held, true);
    // Arrows still find and hurt a switched-off UnitBoss: the switch is only a sign.
    setBossUnit(false);
    for (int pass = 0; pass < kTauntPasses; ++pass) {
        for (int i = 0; i < kBoarPoints; ++i) {
            const size_t at = static_cast<size_t>(i);
            // A short list or an empty slot skips the boar but not the wait below, so the taunt
            // lasts kTauntPasses x (kBoarPoints + 1) x kBoarWait whatever the scene provides.
            if (WildBoarPrefab && at < spawnPointsEnemy.size() && spawnPointsEnemy[at])
                engine().instantiate(*WildBoarPrefab.get(),
                                     spawnPointsEnemy[at]->transform().position(), Quat{});
            co_await WaitSeconds{kBoarWait};
        }
        co_await WaitSeconds{kBoarWait};
    }
    setBool("isTount", false);
    setBool(side(), false);
    setBossUnit(true);
    isAction = false;
}

Routine MinotaurController::CuttingWave() {
    setBool(side(), true);
    // One ring per entry of kRingSizes, each followed by the same wait, including the last.
    for (int count : kRingSizes) {
        if (MinotaurAnimator) MinotaurAnimator->SetTrigger("isAttack2");
        SpawnProjectile(count);
        co_await WaitSeconds{kRingWait};
    }
    setBool(side(), false);
    isAction = false;
}

void MinotaurController::SpawnProjectile(int countWave) {
    // Also keeps the division below from meeting a count of 0.
    if (countWave < 1 || !waveProjectile) return;
    const float step = 360.0f / static_cast<float>(countWave);
    const Vec3 here = transform().position();
    float a = 0;
    for (int i = 0; i < countWave; ++i) {
        const float rad = a * kDegToRad;
        // Sine on x and cosine on y make the angle run clockwise from straight up. With 8 waves
        // the step is 45 degrees: the first flies up, the third to the right.
        const Vec2 aim{here.x + std::sin(rad) * _radius, here.y + std::cos(rad) * _radius};
        // The radius drops out in the normalising, so d is a bare direction; the waves start at
        // the boss's centre, not on a circle.
        const Vec2 d = (aim - here.xy()).normalized();
        Object& wave = engine().instantiate(*waveProjectile.get(), here, Quat{});
        // Both signs are flipped, so the wave's x axis points against its flight: one flying
        // straight up is turned to -90 degrees.
        wave.transform().setRotationZ(std::atan2(-d.y, -d.x) * kRadToDeg);
        if (auto* body = wave.getComponent<Rigidbody2D>())
            body->setVelocity(d * _waveSpeed * kWaveFactor);
        a += step;
    }
}

Routine MinotaurController::ThridAttack(Ref<Object> aimAt) {
    setBool(side(), true);
    for (int shot = 0; shot < kAimedShots; ++shot) {
        // Tested at each shot, because the hero may go between two of them; the remaining waits
        // still run and the lock is released as usual.
        if (aimAt) {
            const Vec3 toTarget = (aimAt->transform().position() - transform().position());
            // A difference in depth would shorten the flat part after the first normalising; the
            // second brings it back to length 1, so the push does not depend on depth.
            const Vec2 d = toTarget.normalized().xy().normalized();
            // With the hero exactly on the boss there is no direction, and this shot is left out.
            if (d != Vec2{}) {
                if (MinotaurAnimator) {
                    MinotaurAnimator->SetFloat("Horizontal", d.x);
                    MinotaurAnimator->SetTrigger("isAttack1");
                }
                if (projectileWave) {
                    const Vec3 muzzle =
                        Marker ? Marker->transform().position() : transform().position();
                    Object& bolt = engine().instantiate(*projectileWave.get(), muzzle, Quat{});
                    // Here the x axis points along the flight, unlike the ring waves: a shot going
                    // straight up is turned to 90 degrees.
                    bolt.transform().setRotationZ(std::atan2(d.y, d.x) * kRadToDeg);
                    if (auto* body = bolt.getComponent<Rigidbody2D>())
                        body->addImpulse(d * kShotImpulse);
                }
            }
        }
        co_await WaitSeconds{kShotWait};
    }
    setBool(side(), false);
    isAction = false;
}

QUIVER_REGISTER_COMPONENT(MinotaurController)
