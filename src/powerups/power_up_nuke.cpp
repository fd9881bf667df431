/*
 * Clears the field of enemies when the hero touches the pickup. The touch plays the pickup's
 * effect and the hero's animation, then hands over to Nuke(), which is also declared as a method
 * callable by name and does the blast, the removals and the pickup's own removal.
 */
#include "powerups/power_up_nuke.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/render/animator.h"
#include "powerups/pickup_effects.h"

using namespace platform;

void PowerUpNuke::declare(Declaration<PowerUpNuke>& d) {
    d.field("powerSound", &PowerUpNuke::powerSound, "effect template made at the pickup")
        .field("explodeParticle", &PowerUpNuke::explodeParticle, "effect made at each enemy")
        .field("explodeSound", &PowerUpNuke::explodeSound, "effect template of the blast")
        .method("Nuke", &PowerUpNuke::Nuke);
}

void PowerUpNuke::onTriggerBegin(Collider2D& other) {
    Object* hero = pickup_effects::heroEntering(other);
    // A second touch in the frame of the removal would set off another blast.
    if (!hero || object().removalRequested()) return;
    pickup_effects::playEffect(engine(), powerSound, transform());
    if (auto* anim = hero->getComponentInChildren<Animator>()) anim->SetTrigger("isMagic");
    Nuke();
}

void PowerUpNuke::Nuke() {
    std::vector<Ref<Object>> enemies;
    // References are collected first, so that no object is removed or created while the engine
    // walks the tagged ones.
    engine().forEachWithTag("Enemy", [&enemies](Object& o) { enemies.emplace_back(o); });
    pickup_effects::playEffect(engine(), explodeSound, transform());
    for (const Ref<Object>& enemy : enemies) {
        Object* o = enemy.get();
        // An enemy may have gone since it was collected; its reference then gives null.
        if (!o) continue;
        engine().remove(*o);
        // Removal takes effect at the end of the frame, so the enemy's place can still be read
        // here.
        pickup_effects::playEffect(engine(), explodeParticle, o->transform());
    }
    engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(PowerUpNuke)
