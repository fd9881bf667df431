#pragma once
// Shared pieces of every shooter: the nearest enemy, the angle of a direction, and the launch
// of a projectile copy with an impulse.
#include <string_view>

#include "platform/core/engine.h"

namespace aim {

/// The active object with `tag` nearest to `from` (straight-line 3D distance). Ties go to the
/// one the tag search lists first (creation order). Null when there is none.
platform::Object* Nearest(const platform::Engine& engine, platform::Vec3 from,
                          std::string_view tag = "Enemy");

/// The angle of `dir` about z, in degrees (atan2 with the factor 57.29578); 0 for zero.
float Degrees(platform::Vec2 dir);

/// A copy of `projectile` at `position` turned by `rotation`, pushed by `impulse` (a velocity
/// change of impulse / mass on its dynamic body). Null, with an error naming `who`, when the
/// template is missing. A copy without a Rigidbody2D is created but not pushed.
platform::Object* Launch(platform::Engine& engine, const platform::TemplateRef& projectile,
                         platform::Vec3 position, platform::Quat rotation, platform::Vec2 impulse,
                         std::string_view who);

}  // namespace aim
