/*
 * Watches a boss reference frame by frame, and changes from drawing the bar to clearing the arena
 * once that reference is empty. BossGone then runs again each frame until no enemy is left, so its
 * steps must bear repeating; the money alone needs a flag for that.
 */
#include "bosses/fill_amount_boss.h"

#include "hero/unit_boss.h"
#include "level/show_object.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void FillAmountBoss::declare(Declaration<FillAmountBoss>& d) {
    d.field("SandGiant", &FillAmountBoss::SandGiant, "the boss object")
        .field("unitBoss", &FillAmountBoss::unitBoss)
        .field("totem", &FillAmountBoss::totem, "removed when the boss is gone")
        .field("txtExit", &FillAmountBoss::txtExit)
        .field("objExit", &FillAmountBoss::objExit)
        .field("isMerchant", &FillAmountBoss::isMerchant)
        .field("Merchant", &FillAmountBoss::Merchant)
        .field("lastPosBoss", &FillAmountBoss::lastPosBoss, "world position")
        .field("DropBossMoney", &FillAmountBoss::DropBossMoney, "money drop template");
}

bool FillAmountBoss::FuncBoolean() const {
    return engine().findWithTag("Enemy") == nullptr;
}

void FillAmountBoss::onCreate() {
    hpBossBar = getComponent<UIImage>();
}

void FillAmountBoss::onFirstFrame() {
    // Taken on this component's first frame, so the boss's hit points at that moment count as a
    // full bar. Without unitBoss it stays 0 and onFrame skips the division.
    if (unitBoss) maxHP_ = static_cast<float>(unitBoss->currentHP);
}

void FillAmountBoss::onFrame() {
    if (SandGiant) {
        if (!engine().findWithTag("Player")) return;
        // Recorded while the boss exists, because its transform can no longer be read when the
        // drop is placed.
        lastPosBoss = SandGiant->transform().position();
        if (hpBossBar && unitBoss && maxHP_ != 0)
            hpBossBar->setFillAmount(static_cast<float>(unitBoss->currentHP) / maxHP_);
        return;
    }
    BossGone();
}

void FillAmountBoss::BossGone() {
    if (isOnce) {
        if (DropBossMoney) engine().instantiate(*DropBossMoney.get(), lastPosBoss, Quat{});
        isOnce = false;
    }
    if (hpBossBar) hpBossBar->setFillAmount(0);
    for (const Ref<Object>& t : totem)
        if (t) engine().remove(*t);
    show_object::ShowObject(txtExit, true);
    show_object::ShowObject(objExit, true);
    // The exit is already showing at this point; only the merchant and the end of this component
    // wait for the last enemy.
    if (!FuncBoolean()) return;
    if (isMerchant) show_object::ShowObject(Merchant, true);
    engine().remove(*this);
}

QUIVER_REGISTER_COMPONENT(FillAmountBoss)
