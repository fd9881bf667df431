/*
 * Removes its own object by a delayed removal booked on the first frame, or earlier on trigger
 * contact with an object tagged "Player".
 */
#include "bosses/vine_place.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void VinePlace::onFirstFrame() {
    engine().remove(object(), kLifetime);
}

void VinePlace::onTriggerBegin(Collider2D& other) {
    if (other.object().compareTag("Player")) engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(VinePlace)
