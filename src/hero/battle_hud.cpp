/*
 * Passes the hero's hit points, coins and upgrade icons on to interface elements. Callers push the
 * values in and nothing here polls the hero, so a number stays as it is until the next call. The
 * setters go through two helpers that skip an unset reference, so a HUD lacking one element still
 * serves the others.
 */
#include "hero/battle_hud.h"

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

// DieAndRespawn calls this in its first frame, so both labels start from the Unit's real numbers.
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

QUIVER_REGISTER_COMPONENT(BattleHUD)
