/*
 * Runs the boss as a small state machine built on timed routines. Nothing happens until
 * StageTwoEntBoss starts the wake routine, which clears isSleep. From then on onFrame draws an
 * action number, starts the matching routine and raises isAction, and the routine lowers it at its
 * end so that the next frame can draw again. The walk alone raises isMove, which tells the physics
 * step to steer the agent and feed the animator.
 */
#include "bosses/big_ent_controller.h"

#include <cmath>

#include "bosses/look_at.h"
#include "bosses/plantera_movement.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

void BigEntController::declare(Declaration<BigEntController>& d) {
    d.field("hpBossBar", &BigEntController::hpBossBar, "the Ent's health bar")
        .field("navAgent", &BigEntController::navAgent)
        .field("boxCol", &BigEntController::boxCol)
        .field("BigEntAnimator", &BigEntController::BigEntAnimator)
        .field("unitBoss", &BigEntController::unitBoss)
        .field("amountBoss", &BigEntController::amountBoss)
        .field("LeafPrefab", &BigEntController::LeafPrefab)
        .field("CenterPoint", &BigEntController::CenterPoint)
        .field("LeafSpawnPoints", &BigEntController::LeafSpawnPoints)
        .field("rootPlace", &BigEntController::rootPlace)
        .field("LeafProtect", &BigEntController::LeafProtect)
        .field("plantera", &BigEntController::plantera);
}

// The agent is left to move the body without turning it; the facing is given by the animator's
// Horizontal parameter instead.
void BigEntController::onCreate() {
    if (!navAgent) return;
    navAgent->updateRotation = false;
    navAgent->updateUpAxis = false;
}

void BigEntController::onFirstFrame() {
    _target = engine().findWithTag("Player");
}

void BigEntController::StageTwoEntBoss() {
    startRoutine(UnsleepBigEnt());
}

// The qualified name matters: a plain LookAt here would find this member and call itself without
// end.
void BigEntController::LookAt(Object* pivot, const Object* target) {
    bosses::LookAt(pivot, target);
}

Routine BigEntController::UnsleepBigEnt() {
    if (hpBossBar) hpBossBar->setFillAmount(1);
    // The hit points at waking become the full bar. They are kept as a float so that onFrame's
    // division is not an integer one: 30 of 40 gives 0.75, not 0.
    if (unitBoss) maxHP = static_cast<float>(unitBoss->currentHP);
    if (BigEntAnimator) BigEntAnimator->SetBool("isUnsleep", true);
    co_await WaitSeconds{kWakeTime};
    // No wait follows, so the agent, the collider, the bar's logic and the tag all change in the
    // same resumption as this flag.
    isSleep = false;
    if (navAgent) navAgent->setEnabled(true);
    if (boxCol) boxCol->setEnabled(true);
    if (amountBoss) amountBoss->setEnabled(true);
    // From here on FillAmountBoss::FuncBoolean finds the Ent, so the merchant stays away while it
    // stands.
    object().setTag("Enemy");
}

void BigEntController::onFrame() {
    // Asleep, maxHP is 0 and the bar shows full.
    if (hpBossBar)
        hpBossBar->setFillAmount(
            maxHP > 0 && unitBoss ? static_cast<float>(unitBoss->currentHP) / maxHP : 1.0f);
    // While asleep this return also keeps stopAllRoutines from cutting off the wake routine.
    if (isSleep || isAction) return;
    // Ends whatever is left of the previous action, such as a guard ring still in its last wait,
    // before a new one starts.
    stopAllRoutines();
    const int k = Random::range(1, 5);
    // A repeated number leaves isAction false, so the next frame simply draws again. _lastAction
    // starts at 0, which matches none of the cases.
    if (k == _lastAction) return;
    _lastAction = k;
    startAction(k);
    // Raising the flag after the start is enough, because each action waits at least once before
    // it lowers it.
    isAction = true;
}

void BigEntController::startAction(int k) {
    switch (k) {
        case 1:
            startRoutine(FirstAttack());
            log::info("Первая атака");
            break;
        case 2:
            startRoutine(SecondAttack());
            log::info("Вторая атака");
            break;
        case 3:
            // Three routines run side by side, but only ThridAttack lowers isAction, so its length
            // must cover both rings.
            startRoutine(ThridAttack());
            startRoutine(FourthAttack_Small_Def());
            startRoutine(FourthAttack_Big_Def());
            log::info("Третья атака");
            break;
        default:
            startRoutine(FourthAttack());
            log::info("Четвертная атака. Пешком");
            break;
    }
}

void BigEntController::onPhysicsStep() {
    if (isSleep) return;
    if (isMove && _target) {
        const Vec3 hero = _target->transform().position();
        // The destination is renewed at each physics step, so the walk follows a hero who moves.
        if (navAgent) navAgent->setDestination(hero);
        _direction = (hero.xy() - transform().position().xy()).normalized();
        if (BigEntAnimator) {
            BigEntAnimator->SetFloat("Horizontal", _direction.x);
            // The direction is normalised, so Speed is about 1 while walking: a sign of movement,
            // not the real pace.
            BigEntAnimator->SetFloat("Speed", _direction.sqrLength());
        }
    } else if (BigEntAnimator) {
        BigEntAnimator->SetFloat("Speed", 0);
    }
}

void BigEntController::Volley() {
    // Turn the pivot before firing, since FireAlong reads each point's position and rotation at
    // the moment of the shot.
    LookAt(CenterPoint.get(), _target.get());
    if (BigEntAnimator) BigEntAnimator->SetTrigger("isAttack1");
    if (!LeafPrefab) return;
    for (const Ref<Object>& point : LeafSpawnPoints)
        if (point) bosses::FireAlong(engine(), *LeafPrefab.get(), *point, kLeafImpulse);
}

// Volleys leave at 0 s and 1 s, each aimed afresh, and the action ends at 2 s.
Routine BigEntController::FirstAttack() {
    Volley();
    co_await WaitSeconds{1};
    Volley();
    co_await WaitSeconds{1};
    isAction = false;
}

Routine BigEntController::SecondAttack() {
    for (int i = 0; i < 3; ++i) {
        if (BigEntAnimator) BigEntAnimator->SetTrigger("isAttack2");
        // The hero's place is read on each pass, so the roots at 0, 1 and 2 s can come up in three
        // different spots. Without a hero the action still takes its 3 s.
        if (rootPlace && _target)
            engine().instantiate(*rootPlace.get(), _target->transform().position(), Quat{});
        co_await WaitSeconds{1};
    }
    isAction = false;
}

Routine BigEntController::ThridAttack() {
    if (BigEntAnimator) BigEntAnimator->SetBool("isAttack3", true);
    for (int i = 0; i < 4; ++i) {
        if (plantera) {
            Object& creature =
                engine().instantiate(*plantera.get(), transform().position(), Quat{});
            if (auto* move = creature.getComponent<PlanteraMovement>()) {
                move->Player = _target;
                move->ParentEnt = object();
                // Each creature is faster than the one before: 0.9, 1.05, 1.2, then 1.35.
                move->Speed = 0.2f + 0.7f + 0.15f * static_cast<float>(i);
            }
        }
        co_await WaitSeconds{0.5f};
    }
    // 4 x 0.5 s of spawning, 12 s here and 1 s below make 15 s, the time both rings need: 30 x 0.5
    // s and 60 x 0.25 s. Shortening this wait would let onFrame stop the rings before they close.
    co_await WaitSeconds{12};
    if (BigEntAnimator) BigEntAnimator->SetBool("isAttack3", false);
    co_await WaitSeconds{1};
    isAction = false;
}

Routine BigEntController::FourthAttack_Small_Def() {
    for (int i = 0; i < kSmallRing; ++i) {
        // Guards stand 12 degrees apart, counterclockwise from the right: i = 0 is at (1.5, 0)
        // from the Ent, i = 15 at (-1.5, 0).
        const float a = static_cast<float>(i) * kPi * 2 / kSmallRing;
        if (LeafProtect)
            engine().instantiate(*LeafProtect.get(),
                                 transform().position() + Vec3{kSmallRadius * std::cos(a),
                                                               kSmallRadius * std::sin(a), 0},
                                 Quat{});
        co_await WaitSeconds{0.5f};
    }
}

Routine BigEntController::FourthAttack_Big_Def() {
    for (int i = 0; i < kBigRing; ++i) {
        // Steps of 6 degrees every 0.25 s sweep as fast as the inner ring's 12 every 0.5 s. The
        // minus signs start this ring at (-2, 0), so the two fronts stay on opposite sides.
        const float a = static_cast<float>(i) * kPi * 2 / kBigRing;
        if (LeafProtect)
            engine().instantiate(*LeafProtect.get(),
                                 transform().position() +
                                     Vec3{-kBigRadius * std::cos(a), -kBigRadius * std::sin(a), 0},
                                 Quat{});
        co_await WaitSeconds{0.25f};
    }
}

Routine BigEntController::FourthAttack() {
    // Undoes the stop left by an earlier walk; without it a second walk would not move.
    if (navAgent) navAgent->setStopped(false);
    isMove = true;
    co_await WaitSeconds{kWalkTime};
    if (navAgent) navAgent->setStopped(true);
    isMove = false;
    isAction = false;
}

QUIVER_REGISTER_COMPONENT(BigEntController)
