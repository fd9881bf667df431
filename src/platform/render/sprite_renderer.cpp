#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/core/registry.h"
#include "platform/render/world_canvas.h"

namespace platform {

void SpriteRenderer::drawWorld(WorldCanvas& canvas) {
    const Sprite* s = sprite.get();
    if (!s) return;
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Vec3 scale = t.lossyScale();
    const Vec2 size = s->worldSize();
    if (!canvas.visible(p.xy(), (size.x + size.y) * (std::abs(scale.x) + std::abs(scale.y))))
        return;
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
