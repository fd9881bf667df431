/*
 * Drives a spike trap with one endless routine that switches the animation first and the damage
 * zone a second later. The trigger handler does the harm, and it needs a Unit on the entering
 * object; the life label and SetPrefs need a DieAndRespawn as well.
 */
#include "hazards/dungeon_trap.h"

#include <string>

#include "hero/die_and_respawn.h"
#include "hero/unit.h"
#include "platform/core/registry.h"

using namespace platform;

void DungeonTrap::declare(Declaration<DungeonTrap>& d) {
    d.field("animTrap", &DungeonTrap::animTrap, "the spikes' animator")
        .field("_timeStart", &DungeonTrap::_timeStart, "seconds before the first rise");
}

void DungeonTrap::onCreate() {
    zone = getComponent<BoxCollider2D>();
}

void DungeonTrap::onFirstFrame() {
    startRoutine(LoopTrap());
}

void DungeonTrap::setZone(bool live) {
    if (zone) zone->setEnabled(live);
}

Routine DungeonTrap::LoopTrap() {
    co_await WaitSeconds{_timeStart};
    for (;;) {
        // One pass takes 3.5 s and handles either a rise or a sinking. With _timeStart = 1 the
        // spikes rise at 1 s, the zone is on from 2 s to 5.5 s, and the spikes sink at 4.5 s.
        const bool rise = isActive;
        if (animTrap) animTrap->SetBool("isActive", rise);
        isActive = !rise;
        co_await WaitSeconds{1};  // the warning second: spikes moving, zone unchanged
        // isActive already holds the next pass's value here, so the zone follows the saved rise.
        setZone(rise);
        co_await WaitSeconds{2};
        co_await WaitSeconds{0.5f};
    }
}

void DungeonTrap::onTriggerBegin(Collider2D& other) {
    Object& victim = other.object();
    Unit* unit = victim.getComponent<Unit>();
    if (!unit) return;
    const bool died = unit->TakeDamage(1);
    DieAndRespawn* death = victim.getComponent<DieAndRespawn>();
    if (!death) return;
    if (death->txtLife) death->txtLife->text = std::to_string(unit->currentHP);
    if (died) death->SetPrefs();
}

QUIVER_REGISTER_COMPONENT(DungeonTrap)
