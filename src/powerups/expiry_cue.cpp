/*
 * Draws an emptying ring round an item that is about to vanish, and makes its sprite flash in step
 * with the blink. Both depend on showing(), so without a DeSpawnItem or an enabled sprite there is
 * neither ring nor glint. The sprite's alpha drives both in opposite directions: the ring is
 * brightest when the alpha is low, the glint when it is high.
 */
#include "powerups/expiry_cue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "enemies/de_spawn_item.h"
#include "platform/core/registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_canvas.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(ExpiryCue)

namespace {
constexpr int kSegments = 40;  // of a whole ring
// Above this alpha the blink counts as back at full, and the item glints.
constexpr float kGlintFrom = 0.7f;
}  // namespace

void ExpiryCue::onFirstFrame() {
    life_ = getComponent<DeSpawnItem>();
    sprite_ = getComponent<SpriteRenderer>();
}

bool ExpiryCue::showing() const {
    const DeSpawnItem* life = life_.get();
    const SpriteRenderer* sprite = sprite_.get();
    return life && sprite && life->blinking() && sprite->enabled();
}

float ExpiryCue::ringLeft() const {
    if (!showing()) return 0;
    // With 1 s left of the 4 s of blinking, a quarter of the ring remains.
    return std::clamp(life_->timeLeft() / DeSpawnItem::kBlinkFrom, 0.0f, 1.0f);
}

float ExpiryCue::ringAlpha() const {
    if (!showing()) return 0;
    // Half of the colour's alpha while the sprite is opaque, all of it while the sprite is fully
    // faded.
    return color.a * (0.5f + 0.5f * (1 - clamp01(sprite_->color.a)));
}

void ExpiryCue::onAfterFrame() {
    SpriteRenderer* sprite = sprite_.get();
    if (!sprite) return;
    const float a = clamp01(sprite->color.a);
    // Rises from 0 at kGlintFrom to `glint` at full alpha: 0.85 is halfway, giving 0.3 for a glint
    // of 0.6. The 0 is written too, so no flash is left over from an earlier frame.
    sprite->flash = showing() && a > kGlintFrom ? glint * (a - kGlintFrom) / (1 - kGlintFrom) : 0;
}

void ExpiryCue::drawWorld(WorldCanvas& canvas) {
    if (ringLeft() <= 0 || !canvas.visible(transform().position().xy(), radius + width * 2)) return;
    // ringAlpha includes the ring colour's own alpha; dividing it out leaves the shadow its own.
    // The lower bound avoids dividing by zero.
    const float a = ringAlpha() / std::max(color.a, 1e-3f);  // the blink's share
    // Drawn first so that the ring lies over it, with 0.6 of a width showing on each side.
    drawRing(canvas, width * 2.2f, {shadow.r, shadow.g, shadow.b, shadow.a * a});
    drawRing(canvas, width, {color.r, color.g, color.b, ringAlpha()});
}

void ExpiryCue::drawRing(WorldCanvas& canvas, float bandWidth, Color c) const {
    const float left = ringLeft();
    const Vec2 centre = transform().position().xy();
    // From the top, clockwise, as far as the time left reaches.
    const int n = std::max(1, static_cast<int>(std::ceil(kSegments * left)));
    // A quarter left gives 10 pieces over 90 degrees, so a piece spans 9 degrees, as in the whole
    // ring.
    const float sweep = 2 * std::numbers::pi_v<float> * left;
    const float inner = radius - bandWidth * 0.5f, outer = radius + bandWidth * 0.5f;
    auto at = [&](int i, float r) {
        const float angle = std::numbers::pi_v<float> * 0.5f - sweep * float(i) / float(n);
        return Vec2{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    };
    std::vector<Vec2> points;
    points.reserve(size_t(n) * 6);
    for (int i = 0; i < n; ++i) {
        const Vec2 a0 = at(i, inner), a1 = at(i, outer), b0 = at(i + 1, inner),
                   b1 = at(i + 1, outer);
        // Two triangles for each piece, sharing the diagonal from a0 to b1.
        points.insert(points.end(), {a0, a1, b1, a0, b1, b0});
    }
    canvas.drawTriangles(points, c);
}
