#pragma once
// Turning a pivot so that its x axis points at a target, as the forest bosses aim their fans.
#include "platform/core/object.h"

namespace bosses {

/// Sets the pivot's rotation about the depth axis to the angle of the direction from the
/// pivot to the target. Nothing happens when either is missing.
void LookAt(platform::Object* pivot, const platform::Object* target);

/// Copies `shot` at `point` with the point's rotation and pushes it along the point's x axis
/// with `impulse` (a velocity change of impulse / mass). The copy is returned.
platform::Object& FireAlong(platform::Engine& engine, const platform::Object& shot,
                            const platform::Object& point, float impulse);

}  // namespace bosses
