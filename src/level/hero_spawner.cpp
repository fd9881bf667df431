/*
 * Creates a hero when a scene has none, after deciding whether the stored run goes on or a new one
 * begins.
 */
#include "level/hero_spawner.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void HeroSpawner::declare(Declaration<HeroSpawner>& d) {
    d.field("heroTemplate", &HeroSpawner::heroTemplate)
        .field("position", &HeroSpawner::position)
        .field("progressReset", &HeroSpawner::progressReset,
               "created before the hero of a new run");
}

void HeroSpawner::onCreate() {
    // Created with the scene, before the load is announced: the new hero hears it too.
    if (engine().findWithTag("Player")) return;
    // Checked before the reset, so a spawner without a hero leaves the stored progress alone.
    if (!heroTemplate) {
        log::error("HeroSpawner on \"" + object().name() + "\" has no hero template");
        return;
    }
    const bool continued =
        progress_keys::LeftRunScene(engine().prefs()) == engine().loadingSceneIndex();
    // The reset comes first because the hero's Unit reads its stored hit points and coins as it is
    // created.
    if (progressReset && !continued) engine().instantiate(*progressReset.get(), {}, Quat{});
    engine().instantiate(*heroTemplate.get(), position, Quat{});
}

QUIVER_REGISTER_COMPONENT(HeroSpawner)
