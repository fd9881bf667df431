#pragma once
// A creature of the Ent's defence: it crawls straight at the hero, stopping `StopDistance`
// short, always facing the hero, with a tether drawn back to the Ent. It goes 12 s after it
// appears, or at once when the Ent is gone.
#include "platform/core/behaviour.h"
#include "platform/render/line_renderer.h"

class PlanteraMovement : public platform::Behaviour<PlanteraMovement> {
  public:
    static constexpr float kLifetime = 12;  ///< seconds of game time

    platform::Ref<platform::Object> ParentEnt;           ///< the Ent that made it; set at creation
    platform::Ref<platform::Object> Player;              ///< the hero; set at creation
    float Speed = 1;                                     ///< world units per second [>= 0]
    float StopDistance = 2;                              ///< world units from the hero [>= 0]
    platform::Ref<platform::LineRenderer> lineRenderer;  ///< the tether: 0 here, 1 the Ent

    /// Turns `pivot` so that its x axis points at `target`; nothing if either is gone.
    void LookAt(platform::Object* pivot, const platform::Object* target);

    void onFirstFrame() override;
    void onFrame() override;
    static void declare(platform::Declaration<PlanteraMovement>& d);
};
