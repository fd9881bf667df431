#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/render/world_canvas.h"

namespace platform {

namespace {
// How far the drawn sprite reaches from its pivot on each axis, world units: its box as it
// stands, or when turned the circle around the pivot that holds every turn of it.
Vec2 reach(const Sprite& s, Vec2 scale, float rotationDeg) {
    const Vec2 size = s.worldSize();
    const Vec2 r{std::max(s.pivot.x, 1 - s.pivot.x) * size.x * std::abs(scale.x),
                 std::max(s.pivot.y, 1 - s.pivot.y) * size.y * std::abs(scale.y)};
    if (rotationDeg == 0) return r;
    const float round = r.length();
    return {round, round};
}
}  // namespace

void SpriteRenderer::drawWorld(WorldCanvas& canvas) {
    const Sprite* s = sprite.get();
    if (!s) return;
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Vec3 scale = t.lossyScale();
    if (!canvas.visible(p.xy(), reach(*s, scale.xy(), t.rotationZ()))) return;
    const Vec2 mirrored{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
    canvas.drawSprite(*s, p.xy(), t.rotationZ(), mirrored, color);
    if (flash > 0) {
        // The white shape over the sprite, as opaque as the flash is strong.
        canvas.drawSprite(*s, p.xy(), t.rotationZ(), mirrored, {1, 1, 1, clamp01(flash) * color.a},
                          true);
    }
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::SpriteRenderer)
