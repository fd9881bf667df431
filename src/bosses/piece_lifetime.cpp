/*
 * Sets a removal timer in the first frame and lets a trigger contact end the piece sooner;
 * whichever comes first wins.
 */
#include "bosses/piece_lifetime.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void PieceLifetime::declare(Declaration<PieceLifetime>& d) {
    d.field("lifeTime", &PieceLifetime::lifeTime, "seconds")
        .field("vanishOnHit", &PieceLifetime::vanishOnHit, "goes at its first solid contact");
}

void PieceLifetime::onFirstFrame() {
    engine().remove(object(), lifeTime);
}

void PieceLifetime::onTriggerBegin(Collider2D& other) {
    // Meeting another trigger doesn't count, so pieces that are triggers can overlap.
    if (vanishOnHit && !other.isTrigger) engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(PieceLifetime)
