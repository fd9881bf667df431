/*
 * Switches an aura object on and off, and scales the speed of navigation agents as they enter and
 * leave its trigger. No list of slowed agents is kept: each leave simply reverses one entry.
 */
#include "powerups/sand_power.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/physics/collider2d.h"

using namespace platform;

void SandActive::declare(Declaration<SandActive>& d) {
    d.field("SandBuff", &SandActive::SandBuff, "the aura object")
        .method("Active", &SandActive::Active)
        .method("Disable", &SandActive::Disable);
}

void SandActive::Active() {
    if (SandBuff) SandBuff->setActive(true);
    log::info("Врубилось");
}

void SandActive::Disable() {
    if (SandBuff) SandBuff->setActive(false);
    log::info("Вырубилось");
}

void SandPower::onTriggerBegin(Collider2D& other) {
    // Scaling makes entries stack: a speed of 4 becomes 2, then 1 through a second collider.
    if (auto* agent = other.object().getComponent<NavMeshAgent>()) agent->speed *= 0.5f;
}

void SandPower::onTriggerEnd(Collider2D& other) {
    // Adding the speed to itself doubles it, so 2 goes back to 4.
    if (auto* agent = other.object().getComponent<NavMeshAgent>()) agent->speed += agent->speed;
}

QUIVER_REGISTER_COMPONENT(SandActive)
QUIVER_REGISTER_COMPONENT(SandPower)
