/*
 * Starts three endless routines that share only the hero reference and the animator, so none waits
 * for another. Each has its own opening pause and its own rhythm. They need no stop condition, as
 * they end with the object. The hero and the animator are looked up on creation, before the
 * routines start.
 */
#include "bosses/sand_giant/sand_giant_attack.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

void SandGiantAttack::declare(Declaration<SandGiantAttack>& d) {
    d.field("trapPrefab", &SandGiantAttack::trapPrefab, "sand trap template")
        .field("summonPrefab", &SandGiantAttack::summonPrefab, "summoned creature template")
        .field("meteorPrefab", &SandGiantAttack::meteorPrefab, "meteor marker template");
}

Vec3 SandGiantAttack::RandomArenaPoint() {
    const float x = Random::range(Min_X, Max_X);
    const float y = Random::range(Min_Y, Max_Y);
    return {x, y, 0};
}

void SandGiantAttack::onCreate() {
    targetPlayer = engine().findWithTag("Player");
    anim = getComponent<Animator>();
}

void SandGiantAttack::gesture() {
    if (anim) anim->SetTrigger("isAttack");
}

void SandGiantAttack::onFirstFrame() {
    startRoutine(SandAttack());
    startRoutine(MeteorFalling());
    startRoutine(SpawnSummons());
}

void SandGiantAttack::spawn(const TemplateRef& prefab, Vec3 at) {
    // An unset template skips the spawn, but the routine keeps its timing.
    if (prefab) engine().instantiate(*prefab.get(), at, Quat{});
}

bool SandGiantAttack::heroInRange() const {
    // A hero that is gone is as good as out of reach.
    return targetPlayer &&
           (targetPlayer->transform().position() - transform().position()).length() <= kMeteorRange;
}

// One round lasts 5 x 0.1 + 3 = 3.5 s.
Routine SandGiantAttack::SandAttack() {
    co_await WaitSeconds{1};
    for (;;) {
        gesture();
        for (int i = 0; i < 5; ++i) {
            spawn(trapPrefab, RandomArenaPoint());
            co_await WaitSeconds{0.1f};
        }
        co_await WaitSeconds{3};
    }
}

Routine SandGiantAttack::MeteorFalling() {
    co_await WaitSeconds{2};
    for (;;) {
        // Range is tested once per volley; a hero who walks off during it still gets the remaining
        // meteors.
        if (!heroInRange()) {
            co_await WaitSeconds{5};
            continue;
        }
        gesture();
        for (int i = 0; i < 3; ++i) {
            // The position is read anew for each marker, so the three follow a moving hero. The
            // hero may go during a wait, hence the repeated check.
            if (targetPlayer) spawn(meteorPrefab, targetPlayer->transform().position());
            co_await WaitSeconds{0.7f};
        }
        co_await WaitSeconds{5};
    }
}

// Pairs come every 4 s, whether or not earlier creatures are still alive.
Routine SandGiantAttack::SpawnSummons() {
    co_await WaitSeconds{2};
    for (;;) {
        spawn(summonPrefab, RandomArenaPoint());
        spawn(summonPrefab, RandomArenaPoint());
        co_await WaitSeconds{4};
    }
}

QUIVER_REGISTER_COMPONENT(SandGiantAttack)
