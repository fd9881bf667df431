#pragma once
// What the five timed pickups share: taking the pickup (the hero's touch, refused while an
// effect of the same kind runs), hiding it while its effect runs, and the effect's end.
#include "hero/player_bonus.h"
#include "platform/core/behaviour.h"
#include "platform/core/field_traits.h"

namespace timed {

/// Fixed length of every timed effect, seconds.
inline constexpr float kTimeBuff = 5;

/// The touch of a timed pickup by `other`. Refused (null; the pickup stays as it lies) unless
/// `other` is the hero ("Player") with a PlayerBonus whose `flag` is clear. Otherwise: a copy
/// of `powerSound` at the pickup for 2 s, the pickup kept across scene loads, "isMagic" on the
/// hero's animation, and a copy of `indicator` under PlayerBonus.IndicatorBuffs whose
/// BuffTimer counts down from `timeBuff`. Returns the hero; the caller starts its sequence.
platform::Object* Take(platform::Component& pickup, platform::Collider2D& other,
                       bool PlayerBonus::*flag, const platform::TemplateRef& indicator,
                       const platform::TemplateRef& powerSound, float timeBuff);

/// Hides a taken pickup: its expiry (DeSpawnItem), sprite renderer and collider off. The
/// object stays until its effect ends.
void Hide(platform::Object& pickup);

/// The end of an effect: a copy of `endSound` at the hero (when it is still there) for 2 s,
/// and the pickup removed.
void Finish(platform::Component& pickup, const platform::TemplateRef& endSound,
            const platform::Ref<platform::Object>& hero);

/// Declares the fields every timed pickup class has (indicator, powerSound, endSound).
template <class T>
void declareFields(platform::Declaration<T>& d) {
    d.field("indicator", &T::indicator, "HUD indicator template")
        .field("powerSound", &T::powerSound, "effect template made when taken")
        .field("endSound", &T::endSound, "effect template made at the hero when it ends");
}

}  // namespace timed
