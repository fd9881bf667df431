/*
 * Sets the frame rate once, then checks each frame for a hero and clears the enemies when there is
 * none.
 */
#include "level/fps_manager.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void FPSManager::onFirstFrame() {
    engine().setTargetFrameRate(60);
}

void FPSManager::onFrame() {
    if (engine().findWithTag("Player")) return;
    // Keeps just the latest batch, not a growing history.
    removed.clear();
    engine().forEachWithTag("Enemy", [this](Object& enemy) {
        removed.emplace_back(enemy);
        engine().remove(enemy);
    });
}

QUIVER_REGISTER_COMPONENT(FPSManager)
