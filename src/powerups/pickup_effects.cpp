/*
 * Gives the pickups their common steps: making a short-lived effect copy, recognising the hero,
 * and passing numbers and coin pictures to the HUD. The HUD functions look up the object tagged
 * "HUD" on each call and do nothing when it or the component they need is missing, so callers need
 * no check of their own.
 */
#include "powerups/pickup_effects.h"

#include <string>

#include "hero/battle_hud.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/coin_flight.h"

using namespace platform;

namespace pickup_effects {

void playEffect(Engine& engine, const TemplateRef& effect, const Transform& place) {
    if (!effect) return;
    Object& copy = engine.instantiate(*effect.get(), place.position(), place.rotation());
    // The removal is scheduled right away, so callers needn't keep track of the copy.
    engine.remove(copy, kEffectLife);
}

Object* heroEntering(Collider2D& other) {
    Object& o = other.object();
    return o.compareTag("Player") ? &o : nullptr;
}

namespace {
BattleHUD* hud(Engine& engine) {
    Object* root = engine.findWithTag("HUD");
    return root ? root->getComponent<BattleHUD>() : nullptr;
}
}  // namespace

void showCoins(Engine& engine, int coins) {
    if (BattleHUD* h = hud(engine); h && h->coinText) h->coinText->setText(std::to_string(coins));
}

void flyCoin(Engine& engine, const Object& coin) {
    Object* root = engine.findWithTag("HUD");
    CoinFlight* flight = root ? root->getComponent<CoinFlight>() : nullptr;
    // Picture and position are read during the call, so the coin must still exist here.
    const auto* picture = coin.getComponent<SpriteRenderer>();
    if (flight && flight->enabled() && picture)
        flight->launch(coin.transform().position().xy(), picture->sprite);
}

void showLife(Engine& engine, int hp) {
    if (BattleHUD* h = hud(engine); h && h->hpText) h->hpText->setText(std::to_string(hp));
}

}  // namespace pickup_effects
