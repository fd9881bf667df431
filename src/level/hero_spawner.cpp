#include "level/hero_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void HeroSpawner::declare(Declaration<HeroSpawner>& d) {
    d.field("heroTemplate", &HeroSpawner::heroTemplate).field("position", &HeroSpawner::position);
}

void HeroSpawner::onCreate() {
    // Created with the scene, before the load is announced: the new hero hears it too.
    if (engine().findWithTag("Player")) return;
    if (!heroTemplate) {
        log::error("HeroSpawner on \"" + object().name() + "\" has no hero template");
        return;
    }
    engine().instantiate(*heroTemplate.get(), position, Quat{});
}

QUIVER_REGISTER_COMPONENT(HeroSpawner)
