/*
 * The component's side of navigation: it stores what game code asks for and leaves the movement to
 * NavigationWorld. Enabling attaches the agent to the world and disabling detaches it. Destination
 * and stop changes only set fields, which the world reads at its next step, whereas warp acts at
 * once. Queries go straight to the world and give neutral answers when the engine has none.
 */
#include "platform/navmesh/nav_mesh_agent.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/navmesh/navigation_world.h"

namespace platform {

void NavMeshAgent::declare(Declaration<NavMeshAgent>& d) {
    d.field("speed", &NavMeshAgent::speed, "top speed, world units per second")
        .unit("world units/s")
        .atLeast(0)
        .field("acceleration", &NavMeshAgent::acceleration, "world units per second squared")
        .unit("world units/s²")
        .atLeast(0)
        .field("angularSpeed", &NavMeshAgent::angularSpeed, "degrees per second (unused in 2D)")
        .unit("degrees/s")
        .atLeast(0)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance, "world units")
        .unit("world units")
        .atLeast(0)
        .field("radius", &NavMeshAgent::radius, "world units")
        .unit("world units")
        .above(0)
        .field("height", &NavMeshAgent::height, "world units")
        .unit("world units")
        .above(0)
        .field("avoidanceQuality", &NavMeshAgent::avoidanceQuality, "None, Low, Medium, Good, High")
        .field("updateRotation", &NavMeshAgent::updateRotation, "unused in 2D")
        .field("updateUpAxis", &NavMeshAgent::updateUpAxis, "unused in 2D");
}

NavigationWorld* NavMeshAgent::world() const {
    return engine().module<NavigationWorld>();
}

// One flag covers every message, so an agent logs at most one warning in its life, whichever comes
// first.
void NavMeshAgent::warnOnce(std::string_view what) {
    if (warned_) return;
    warned_ = true;
    log::warning("NavMeshAgent on \"" + object().name() + "\": " + std::string(what));
}

bool NavMeshAgent::setDestination(Vec3 target) {
    // Stored before the check below, so a destination set while disabled takes effect once the
    // agent is enabled. Depth is dropped because the mesh is searched at level depth 0.
    destination_ = {target.x, target.y, 0};
    hasDestination_ = true;
    if (!attached_) {
        warnOnce("setDestination on an agent that is not enabled");
        return false;
    }
    return true;
}

// The crowd is told at the next step, when pushDestination finds no destination and resets the
// target.
void NavMeshAgent::resetPath() {
    hasDestination_ = false;
}

bool NavMeshAgent::warp(Vec3 position) {
    // Without a world the object still moves, keeping its z, but the result is false.
    if (NavigationWorld* w = world()) return w->warp(*this, position);
    const Vec3 p = transform().position();
    transform().setPosition({position.x, position.y, p.z});
    return false;
}

Vec3 NavMeshAgent::velocity() const {
    const NavigationWorld* w = world();
    return w ? w->velocity(*this) : Vec3{};
}

float NavMeshAgent::remainingDistance() const {
    const NavigationWorld* w = world();
    return w ? w->remainingDistance(*this) : 0;
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavigationWorld* w = world();
    return w && w->isOnMesh(*this);
}

std::vector<Vec2> NavMeshAgent::pathCorners() const {
    const NavigationWorld* w = world();
    return w ? w->pathCorners(*this) : std::vector<Vec2>{};
}

void NavMeshAgent::onCreate() {
    if (!world()) warnOnce("no navigation world in the engine; the agent will not move");
}

void NavMeshAgent::onEnable() {
    if (NavigationWorld* w = world()) w->attach(*this);
}

void NavMeshAgent::onDisable() {
    if (NavigationWorld* w = world()) w->detach(*this);
}

// May follow an onDisable; detach ignores an agent that is no longer attached, so the second call
// does nothing.
void NavMeshAgent::onRemove() {
    onDisable();
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::NavMeshAgent)
