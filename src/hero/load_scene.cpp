/*
 * Reacts to a scene load in one of two ways: it ends the run, or it copies the stored stats into
 * the hero's components and places the hero.
 */
#include "hero/load_scene.h"

#include <string>

#include "hero/end_run.h"
#include "hero/player_attack.h"
#include "hero/player_movement.h"
#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
bool removesHero(int index) {
    // 17 is one past progress_keys::kLastLevel, so a change to the number of levels must reach
    // this test too.
    return index == 0 || index == 17;
}

Vec3 startOf(int index) {
    const bool low = index == 6 || index == 11 || index == 16;
    return low ? Vec3{0, -4, 0} : Vec3{0, 0, 0};
}
}  // namespace

void LoadScene::declare(Declaration<LoadScene>& d) {
    d.field("playerAttack", &LoadScene::playerAttack)
        .field("playerMovement", &LoadScene::playerMovement)
        .field("playerDamage", &LoadScene::playerDamage);
}

void LoadScene::onEnable() {
    log::info("LoadScene: listening for scene loads");
}

void LoadScene::onDisable() {
    log::info("LoadScene: no longer listening for scene loads");
}

void LoadScene::onSceneLoaded(int sceneIndex) {
    log::info("OnSceneLoaded: " + std::to_string(sceneIndex));
    if (removesHero(sceneIndex)) {
        end_run::EndTheRun(engine());
        return;
    }
    // The fallback is 0 for each key, so the store must be filled first: without the keys the hero
    // stands still and its fire clock ticks every frame.
    const PreferenceStore& prefs = engine().prefs();
    if (playerAttack) playerAttack->fireRate = prefs.getFloat(progress_keys::PlayerAttackSpeed, 0);
    if (playerMovement)
        playerMovement->BASE_MOVEMENT = prefs.getFloat(progress_keys::PlayerMoveSpeed, 0);
    if (playerDamage) playerDamage->damage = prefs.getInt(progress_keys::PlayerDamage, 0);
    transform().setPosition(startOf(sceneIndex));
}

QUIVER_REGISTER_COMPONENT(LoadScene)
