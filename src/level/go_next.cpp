/*
 * Loads the scene one index after the active one when the hero enters; other colliders are
 * ignored.
 */
#include "level/go_next.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void GoNext::onTriggerBegin(Collider2D& other) {
    if (other.object().compareTag("Player")) engine().loadScene(engine().activeSceneIndex() + 1);
}

QUIVER_REGISTER_COMPONENT(GoNext)
