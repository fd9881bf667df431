/*
 * Runs the spikes as one endless routine that flips a flag and switches the box collider with it,
 * while the trigger callback deals the damage. The collider is fetched on creation and the
 * animator just before the routine starts, so the first pass finds both.
 */
#include "hazards/trap_damage.h"

#include <string>

#include "hero/die_and_respawn.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void TrapDamage::declare(Declaration<TrapDamage>& d) {
    d.field("PanelOver", &TrapDamage::PanelOver, "not used by the trap")
        .field("JoystickMove", &TrapDamage::JoystickMove, "not used by the trap")
        .field("JoystickAttack", &TrapDamage::JoystickAttack, "not used by the trap");
}

void TrapDamage::onCreate() {
    zone = getComponent<BoxCollider2D>();
}

void TrapDamage::onFirstFrame() {
    if (Object* hero = engine().findWithTag("Player")) playerUnit = hero->getComponent<Unit>();
    animTrap = getComponent<Animator>();
    if (animTrap) animTrap->Play("TrapHide");
    startRoutine(TrapActive());
}

Routine TrapDamage::TrapActive() {
    for (;;) {
        // Read before the flip below, so the whole pass acts on the old value. First pass: rise =
        // true, the zone goes on and isActive becomes false; 2 + 0.5 = 2.5 s later rise = false
        // and the zone goes off.
        const bool rise = isActive;
        if (animTrap) {
            animTrap->Play(rise ? "TrapActive" : "TrapDeactive");
            animTrap->Play(rise ? "TrapNoHide" : "TrapHide");
        }
        isActive = !rise;
        if (zone) zone->setEnabled(rise);
        co_await WaitSeconds{2};
        co_await WaitSeconds{0.5f};
    }
}

void TrapDamage::onTriggerBegin(Collider2D& other) {
    Unit* unit = other.object().getComponent<Unit>();
    if (!unit) return;
    const bool died = unit->TakeDamage(1);
    auto* death = other.object().getComponent<DieAndRespawn>();
    // A Unit without DieAndRespawn has still lost its point by now; it just has no label and no
    // game over.
    if (!death) return;
    // The life label follows every hit, as the other trap's does: a HUD that shows a life the
    // hero no longer has is wrong.
    if (death->txtLife) death->txtLife->text = std::to_string(unit->currentHP);
    if (died) death->SetPrefs();
}

QUIVER_REGISTER_COMPONENT(TrapDamage)
