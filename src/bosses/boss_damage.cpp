/*
 * Turns the hero's physics contacts into lost hit points and interface updates. Both callbacks
 * first ask inPlay, then judge by the other object's name whether it hurts, and pass the answer to
 * contact. That method writes the text, takes the hit and, when the hit was the last, calls
 * SetPrefs to end the run.
 */
#include "bosses/boss_damage.h"

#include <algorithm>

#include "hero/battle_hud.h"
#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "level/show_object.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

using namespace platform;

// Built at the first call and shared afterwards. Names are compared whole: "Mummy" hurts, "Mummy2"
// does not.
const std::vector<std::string>& BossDamage::items() {
    static const std::vector<std::string> names{"SandBullet", "Mummy", "SandGiant", "MinotaurBoss"};
    return names;
}

void BossDamage::declare(Declaration<BossDamage>& d) {
    d.field("txtLife", &BossDamage::txtLife)
        .field("playerHUD", &BossDamage::playerHUD)
        .field("PanelOver", &BossDamage::PanelOver, "game-over panel")
        .field("JoystickMove", &BossDamage::JoystickMove)
        .field("JoystickAttack", &BossDamage::JoystickAttack);
}

void BossDamage::onCreate() {
    playerUnit = getComponent<Unit>();
}

void BossDamage::onFirstFrame() {
    if (playerHUD && playerUnit) playerHUD->SetHUD(*playerUnit);
}

bool BossDamage::inPlay() const {
    // A hero already on its way out (its last hit point went earlier in this step) takes no
    // more hits: a second one would store a life below the reset's.
    return playerUnit && object().activeInHierarchy() && !object().removalRequested();
}

// Call only after inPlay has returned true, as playerUnit is used here without a test.
void BossDamage::contact(bool hurts) {
    // Written before the hit: with 3 hit points left, a hurting contact writes 3 here while the
    // HUD below gets 2.
    if (txtLife) txtLife->setText(std::to_string(playerUnit->currentHP));
    if (!hurts) return;
    const bool died = playerUnit->TakeDamage(1);
    if (playerHUD) playerHUD->SetHP(playerUnit->currentHP);
    if (died) SetPrefs();
}

void BossDamage::onCollisionBegin(const Collision2D& collision) {
    if (!inPlay() || !collision.collider) return;
    const std::string& name = collision.collider->object().name();
    contact(std::find(items().begin(), items().end(), name) != items().end());
}

void BossDamage::onTriggerBegin(Collider2D& other) {
    if (!inPlay()) return;
    // A trigger of another name still goes through contact, which then only rewrites the life
    // text.
    contact(other.object().name() == kMeteorName);
}

// The progress reset runs after TakeDamage has finished, so the reset has the last word on what is
// stored.
void BossDamage::SetPrefs() {
    log::info("босс санд дамедж");
    show_object::ShowObject(PanelOver, true);
    show_object::ShowObject(JoystickMove, false);
    show_object::ShowObject(JoystickAttack, false);
    progress_keys::ResetProgress(engine().prefs());
}

QUIVER_REGISTER_COMPONENT(BossDamage)
