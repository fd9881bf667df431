/*
 * Resets the stored life and coins when created, fills the display, then refreshes it on the first
 * frame and removes itself.
 */
#include "hero/set_stats.h"

#include <string>

#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void SetStats::declare(Declaration<SetStats>& d) {
    d.field("playerHUD", &SetStats::playerHUD);
}

void SetStats::onCreate() {
    playerUnit = getComponent<Unit>();
    // Only the store is written here; the unit's own currentHP and currentCoin stay as they are.
    engine().prefs().setInt(progress_keys::PlayerLife, 3);
    engine().prefs().setInt(progress_keys::PlayerCoin, 0);
    if (playerHUD && playerUnit) playerHUD->SetHUD(*playerUnit);
}

void SetStats::onFirstFrame() {
    if (playerHUD && playerUnit) {
        playerHUD->SetHP(playerUnit->currentHP);
        playerHUD->SetCoin(playerUnit->currentCoin);
    }
    // Comes last, as the component's work is done.
    engine().remove(*this);
}

void SetStats::SetHPCoin(int hp, int coin) {
    // playerUnit is looked up in onCreate, so an earlier call changes nothing.
    if (!playerUnit) return;
    playerUnit->currentCoin = coin;
    playerUnit->currentHP = hp;
    log::info("SetStats Coin " + std::to_string(coin) + "; Life " + std::to_string(hp));
}

QUIVER_REGISTER_COMPONENT(SetStats)
