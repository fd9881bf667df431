/*
 * Runs an ordinary enemy: creation caches its parts and the hero, and each physics step hands them
 * to the shared chase. Whoever kills it calls LastStepInHell and then ItemDrop; the two are
 * separate, so a death alone leaves nothing behind.
 */
#include "enemies/mob_manager.h"

#include "enemies/enemy_chase.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

void MobManager::declare(Declaration<MobManager>& d) {
    d.field("anyTrap", &MobManager::anyTrap, "trap template left at death; may be empty")
        .field("dropRandomizer", &MobManager::dropRandomizer, "drop table of item templates")
        .field("clipDead", &MobManager::clipDead, "death sound")
        .field("SoundDead", &MobManager::SoundDead, "source that plays the death sound")
        .method("LastStepInHell", &MobManager::LastStepInHell);
}

void MobManager::onCreate() {
    anim = getComponent<Animator>();
    agent = getComponent<NavMeshAgent>();
    target = engine().findWithTag("Player");
    enemy_chase::flatten(agent.get());
}

void MobManager::onPhysicsStep() {
    // Physics steps can still come between the death and the removal of the object; isAlive keeps
    // them from steering an agent that die has switched off.
    if (!isAlive || !target) return;
    enemy_chase::step(agent.get(), anim.get(), transform().position(),
                      target->transform().position());
}

void MobManager::LastStepInHell() {
    isAlive = false;
    enemy_chase::die(*this, agent.get(), anim.get(), clipDead, SoundDead.get());
}

void MobManager::ItemDrop(Vec2 myVector) {
    // With an even draw over a width of 0.89, an item comes in about 55% of cases (0.49 / 0.89), a
    // trap in about 34% (0.3 / 0.89) and nothing in about 11%.
    const float r = Random::range(0.1f, 0.99f);
    if (r >= 0.5f) {
        if (!dropRandomizer) {
            log::warning("MobManager on \"" + object().name() +
                         "\" has no dropRandomizer; no drop");
            return;
        }
        enemy_chase::dropCopy(engine(), dropRandomizer->RandomObject(), myVector);
    } else if (anyTrap && r > 0.2f) {
        engine().instantiate(*anyTrap.get(), transform().position(), Quat{});
    }
}

QUIVER_REGISTER_COMPONENT(MobManager)
