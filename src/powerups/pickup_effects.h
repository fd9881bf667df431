#pragma once
// What the instant pickups share: short-lived effect copies and the hero's labels.
#include "platform/core/behaviour.h"
#include "platform/core/field_traits.h"

namespace platform {
class Collider2D;
}
class Unit;

namespace pickup_effects {

/// Seconds an effect copy (a sound object, a particle burst) lives.
inline constexpr float kEffectLife = 2;

/// A copy of `effect` at `place`'s position and rotation, removed 2 s later; nothing for an
/// empty template.
void playEffect(platform::Engine& engine, const platform::TemplateRef& effect,
                const platform::Transform& place);

/// The object that entered a pickup's trigger, if it is the hero (tagged "Player").
platform::Object* heroEntering(platform::Collider2D& other);

/// The interface root's coin / life label shows the number (a bare decimal). Skipped
/// without an active "HUD" object with a BattleHUD and the label.
void showCoins(platform::Engine& engine, int coins);
/// A copy of the coin pickup `coin`'s picture flies from it to the coin counter (drawing
/// only; nothing without the interface root's CoinFlight).
void flyCoin(platform::Engine& engine, const platform::Object& coin);
void showLife(platform::Engine& engine, int hp);

}  // namespace pickup_effects
