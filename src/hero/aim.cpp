/*
 * Picks a target by a linear scan, turns a direction into an angle and launches a projectile copy.
 * The functions keep no state between calls; combining them is up to the caller.
 */
#include "hero/aim.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

namespace aim {

Object* Nearest(const Engine& engine, Vec3 from, std::string_view tag) {
    Object* best = nullptr;
    float bestDistance = 0;
    engine.forEachWithTag(tag, [&](Object& o) {
        const float d = distance(from, o.transform().position());
        // bestDistance starts at 0 and no distance is below that, so the !best test has to let the
        // first object in.
        if (!best || d < bestDistance) {  // strict: the first of equals stays
            best = &o;
            bestDistance = d;
        }
    });
    return best;
}

float Degrees(Vec2 dir) {
    // y comes first: (0, 1) gives 90 degrees, (-1, 0) gives 180.
    return std::atan2(dir.y, dir.x) * kRadToDeg;
}

Object* Launch(Engine& engine, const TemplateRef& projectile, Vec3 position, Quat rotation,
               Vec2 impulse, std::string_view who) {
    const Object* original = projectile.get();
    if (!original) {
        log::error(std::string(who) + ": no projectile template set; the shot is skipped");
        return nullptr;
    }
    Object& copy = engine.instantiate(*original, position, rotation);
    if (auto* body = copy.getComponent<Rigidbody2D>()) body->addImpulse(impulse);
    return &copy;
}

}  // namespace aim
