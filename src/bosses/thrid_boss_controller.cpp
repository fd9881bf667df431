/*
 * Polls the roots every frame, shows their summed hit points and starts the next attack when none
 * is running. `isAttack` means ready: onFrame clears it when it starts a routine, and the routine
 * sets it again as its last act. A routine that ended without doing so would stop the attacks for
 * good. Roots are watched through their references, so a lost root needs no report.
 */
#include "bosses/thrid_boss_controller.h"

#include "bosses/big_ent_controller.h"
#include "bosses/look_at.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

void ThridBossController::declare(Declaration<ThridBossController>& d) {
    d.field("hpBossBar", &ThridBossController::hpBossBar, "the boss's health bar")
        .field("Roots", &ThridBossController::Roots, "the four roots")
        .field("PointsSpawn", &ThridBossController::PointsSpawn, "summon points")
        .field("PointsSpawnBullet", &ThridBossController::PointsSpawnBullet,
               "bullet points, in groups of three")
        .field("CenterPointsSpawn", &ThridBossController::CenterPointsSpawn,
               "one pivot per bullet group")
        .field("summonEnt", &ThridBossController::summonEnt)
        .field("bullet", &ThridBossController::bullet)
        .field("Vines", &ThridBossController::Vines)
        .field("BigEnt", &ThridBossController::BigEnt);
}

int ThridBossController::livingRoots() const {
    int n = 0;
    for (size_t i = 0; i < kRoots && i < Roots.size(); ++i)
        if (Roots[i]) ++n;
    return n;
}

void ThridBossController::onFirstFrame() {
    // The full bar is fixed here, once. Four roots of 50 give 200; with one gone and the others
    // unhurt the bar shows 150 / 200 = 0.75.
    maxHP = 0;
    for (size_t i = 0; i < kRoots && i < Roots.size(); ++i)
        if (Roots[i]) maxHP += static_cast<float>(Roots[i]->currentHP);
    _player = engine().findWithTag("Player");
}

void ThridBossController::onFrame() {
    currentHP = 0;
    if (livingRoots() == 0) {
        // The rest of this frame still runs after the removal call: the sum stays 0 and empties
        // the bar, and the cleared flag keeps a new attack from starting.
        isAttack = false;
        if (auto* ent = BigEnt ? BigEnt->getComponent<BigEntController>() : nullptr)
            ent->StageTwoEntBoss();
        engine().remove(object());
    }
    for (size_t i = 0; i < kRoots && i < Roots.size(); ++i)
        if (Roots[i]) currentHP += Roots[i]->currentHP;
    if (hpBossBar && maxHP > 0) hpBossBar->setFillAmount(static_cast<float>(currentHP) / maxHP);
    if (!isAttack) return;
    // The upper bound is excluded, so the draw is 1, 2 or 3. LastAttack starts at 0, which lets
    // any first draw through.
    NumAttack = Random::range(1, 4);
    if (NumAttack == LastAttack) return;
    stopAllRoutines();
    isAttack = false;
    switch (NumAttack) {
        case 1:
            startRoutine(FirstAttack());
            break;
        case 2:
            startRoutine(SecondAttack());
            break;
        default:
            startRoutine(ThridAttack());
            break;
    }
    LastAttack = NumAttack;
}

void ThridBossController::LookAt(Object* pivot, const Object* target) {
    bosses::LookAt(pivot, target);
}

// The interval follows the last wave too, so the attack takes 3 x 2 + 1 = 7 s.
Routine ThridBossController::FirstAttack() {
    for (int wave = 0; wave < 3; ++wave) {
        for (const Ref<Object>& point : PointsSpawn)
            if (point && summonEnt)
                engine().instantiate(*summonEnt.get(), point->transform().position(), Quat{});
        co_await WaitSeconds{kSummonInterval};
    }
    co_await WaitSeconds{1};
    isAttack = true;
}

Routine ThridBossController::SecondAttack() {
    // Four living roots give 0.6, one gives 0.15. The count is taken once, so a root lost during
    // the attack doesn't change it.
    const float time = kVineStep * static_cast<float>(livingRoots());
    for (const Ref<VineGrowth>& vine : Vines) {
        if (vine) vine->StartSecondAttack(time);
        co_await WaitSeconds{0.1f};
    }
    co_await WaitSeconds{kVineAttackWait};
    isAttack = true;
}

Routine ThridBossController::ThridAttack() {
    // Whole groups only: seven points make two groups and the seventh is unused. Two groups that
    // both fire take 3 x (2 + 1) = 9 s.
    const int groups = static_cast<int>(PointsSpawnBullet.size() / 3);
    for (int pass = 0; pass < 3; ++pass) {
        for (int g = 0; g < groups; ++g)
            if (FireGroup(g)) co_await WaitSeconds{1};
        co_await WaitSeconds{1};
    }
    isAttack = true;
}

bool ThridBossController::FireGroup(int group) {
    const size_t first = static_cast<size_t>(group) * 3;
    // The first point stands for its group: without it the other two don't fire either.
    if (!PointsSpawnBullet[first]) return false;
    const size_t pivot = static_cast<size_t>(PivotOf(group));
    // The turn must come before the shots, which leave along the points' x axes. A group without a
    // pivot fires the way its points already face.
    if (pivot < CenterPointsSpawn.size()) LookAt(CenterPointsSpawn[pivot].get(), _player.get());
    for (size_t i = first; i < first + 3; ++i)
        if (PointsSpawnBullet[i] && bullet)
            bosses::FireAlong(engine(), *bullet.get(), *PointsSpawnBullet[i], kBulletImpulse);
    return true;
}

QUIVER_REGISTER_COMPONENT(ThridBossController)
