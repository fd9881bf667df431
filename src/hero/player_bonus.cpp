/*
 * Exposes the hero's power-up flags and their Flip methods to the engine by name.
 */
#include "hero/player_bonus.h"

#include "platform/core/registry.h"

// Each Flip method inverts its flag instead of setting it, so calls must be paired, one at the
// start and one at the end; a repeated start call would clear the flag.
void PlayerBonus::declare(platform::Declaration<PlayerBonus>& d) {
    d.field("IndicatorBuffs", &PlayerBonus::IndicatorBuffs, "parent of the buff indicators")
        .field("isAttackSpeed", &PlayerBonus::isAttackSpeed)
        .field("isMoveSpeed", &PlayerBonus::isMoveSpeed)
        .field("isSandPower", &PlayerBonus::isSandPower)
        .field("isWheel", &PlayerBonus::isWheel)
        .field("isShotGun", &PlayerBonus::isShotGun)
        .method("FlipSpeed", &PlayerBonus::FlipSpeed)
        .method("FlipAttack", &PlayerBonus::FlipAttack)
        .method("FlipSandPower", &PlayerBonus::FlipSandPower)
        .method("FlipWheel", &PlayerBonus::FlipWheel)
        .method("FlipShotGun", &PlayerBonus::FlipShotGun);
}

QUIVER_REGISTER_COMPONENT(PlayerBonus)
