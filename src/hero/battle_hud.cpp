#include "hero/battle_hud.h"

#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
void show(const Ref<Label>& label, int value) {
    if (label) label->setText(std::to_string(value));
}
// A bought level lights its icon up: the HUD starts with the icons dimmed.
void give(const Ref<UIImage>& image, Asset<Sprite> sprite) {
    if (!image) return;
    image->setSprite(std::move(sprite));
    image->color = Color{1, 1, 1, 1};
}
}  // namespace

void BattleHUD::declare(Declaration<BattleHUD>& d) {
    d.field("hpText", &BattleHUD::hpText)
        .field("coinText", &BattleHUD::coinText)
        .field("IconBuffSpeed", &BattleHUD::IconBuffSpeed)
        .field("IconBuffAttack", &BattleHUD::IconBuffAttack)
        .field("IconBuffDamage", &BattleHUD::IconBuffDamage);
}

void BattleHUD::SetHUD(const Unit& unit) {
    show(hpText, unit.currentHP);
    show(coinText, unit.currentCoin);
}
void BattleHUD::SetHP(int hp) {
    show(hpText, hp);
}
void BattleHUD::SetCoin(int coin) {
    show(coinText, coin);
}
void BattleHUD::SetIconBuffSpeed(Asset<Sprite> sprite) {
    give(IconBuffSpeed, std::move(sprite));
}
void BattleHUD::SetIconBuffAttack(Asset<Sprite> sprite) {
    give(IconBuffAttack, std::move(sprite));
}
void BattleHUD::SetIconBuffDamage(Asset<Sprite> sprite) {
    give(IconBuffDamage, std::move(sprite));
}

void SetStats::declare(Declaration<SetStats>& d) {
    d.field("playerHUD", &SetStats::playerHUD);
}

void SetStats::onCreate() {
    playerUnit = getComponent<Unit>();
    engine().prefs().setInt(ProgressKeys::PlayerLife, 3);
    engine().prefs().setInt(ProgressKeys::PlayerCoin, 0);
    if (playerHUD && playerUnit) playerHUD->SetHUD(*playerUnit);
}

void SetStats::onFirstFrame() {
    if (playerHUD && playerUnit) {
        playerHUD->SetHP(playerUnit->currentHP);
        playerHUD->SetCoin(playerUnit->currentCoin);
    }
    engine().remove(*this);
}

void SetStats::SetHPCoin(int hp, int coin) {
    if (!playerUnit) return;
    playerUnit->currentCoin = coin;
    playerUnit->currentHP = hp;
    log::info("SetStats Coin " + std::to_string(coin) + "; Life " + std::to_string(hp));
}

QUIVER_REGISTER_COMPONENT(BattleHUD)
QUIVER_REGISTER_COMPONENT(SetStats)
