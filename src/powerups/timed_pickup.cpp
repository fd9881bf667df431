/*
 * Holds the steps common to timed pickups, called in the order Take, Hide, Finish around the
 * caller's wait. Take reads the bonus flag through a member pointer but does not set it; the
 * caller's routine must do that, or a second pickup of the kind would be accepted.
 */
#include "powerups/timed_pickup.h"

#include "enemies/de_spawn_item.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/buff_timer.h"
#include "powerups/pickup_effects.h"

using namespace platform;

namespace timed {

Object* Take(Component& pickup, Collider2D& other, bool PlayerBonus::*flag,
             const TemplateRef& indicator, const TemplateRef& powerSound, float timeBuff) {
    Object* hero = pickup_effects::heroEntering(other);
    PlayerBonus* bonus = hero ? hero->getComponent<PlayerBonus>() : nullptr;
    if (!bonus || bonus->*flag || pickup.object().removalRequested()) return nullptr;
    Engine& engine = pickup.engine();
    pickup_effects::playEffect(engine, powerSound, pickup.transform());
    // The pickup runs the routine that undoes the effect, so it has to outlive a scene change.
    engine.keepAcrossLoads(pickup.object());
    if (auto* anim = hero->getComponentInChildren<Animator>()) anim->SetTrigger("isMagic");
    if (indicator && bonus->IndicatorBuffs) {
        Object& copy = engine.instantiate(*indicator.get(), bonus->IndicatorBuffs.get());
        // The same length as the caller's wait, so that the indicator and the effect end together.
        if (auto* timer = copy.getComponent<BuffTimer>()) timer->startingTime = timeBuff;
    }
    return hero;
}

void Hide(Object& pickup) {
    // Left on, the expiry could remove the pickup, and its routine, before the effect is undone.
    if (auto* expiry = pickup.getComponent<DeSpawnItem>()) expiry->setEnabled(false);
    if (auto* sprite = pickup.getComponent<SpriteRenderer>()) sprite->setEnabled(false);
    if (auto* collider = pickup.getComponent<Collider2D>()) collider->setEnabled(false);
}

void Finish(Component& pickup, const TemplateRef& endSound, const Ref<Object>& hero) {
    // A dead or inactive hero gets no sound, but the pickup is removed all the same.
    if (hero && hero->activeInHierarchy())
        pickup_effects::playEffect(pickup.engine(), endSound, hero->transform());
    pickup.engine().remove(pickup.object());
}

}  // namespace timed
