/*
 * Moves the creature by setting its position directly, one step per frame, with no path finding.
 * Each frame runs in a fixed order: check the Ent, turn, redraw the tether, then step. The turn
 * and the tether come before the hero checks, so they go on while the creature stands still.
 */
#include "bosses/plantera_movement.h"

#include "bosses/look_at.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void PlanteraMovement::declare(Declaration<PlanteraMovement>& d) {
    d.field("ParentEnt", &PlanteraMovement::ParentEnt)
        .field("Player", &PlanteraMovement::Player)
        .field("Speed", &PlanteraMovement::Speed, "world units per second")
        .field("StopDistance", &PlanteraMovement::StopDistance, "world units")
        .field("lineRenderer", &PlanteraMovement::lineRenderer, "the tether");
}

void PlanteraMovement::LookAt(Object* pivot, const Object* target) {
    bosses::LookAt(pivot, target);
}

void PlanteraMovement::onFirstFrame() {
    engine().remove(object(), kLifetime);
}

void PlanteraMovement::onFrame() {
    // Must come first: the tether below reads the Ent's position without another check.
    if (!ParentEnt) {
        engine().remove(object());
        return;
    }
    LookAt(&object(), Player.get());
    const Vec3 here = transform().position();
    if (lineRenderer) {
        lineRenderer->SetPosition(0, here);
        lineRenderer->SetPosition(1, ParentEnt->transform().position());
    }
    if (!Player) return;
    const Vec2 to = Player->transform().position().xy() - here.xy();
    // Also catches a distance of 0, which has no direction to normalize.
    if (to.length() <= StopDistance) return;
    const Vec2 next = here.xy() + to.normalized() * Speed * engine().time().deltaTime;
    transform().setPosition({next.x, next.y, 0});
}

QUIVER_REGISTER_COMPONENT(PlanteraMovement)
