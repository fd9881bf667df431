/*
 * Turns shapes in world units into screen pixels through the camera view and passes them to the
 * painter. Lines and circles are first cut into world-space triangles and go through
 * drawTriangles, which converts their points; sprites are converted here as an upright rectangle
 * plus an angle. The canvas holds references to the painter and the view, so both must outlive it.
 */
#include "platform/render/world_canvas.h"

#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/painter.h"

namespace platform {

void WorldCanvas::drawSprite(const Sprite& sprite, Vec2 position, float rotationDeg, Vec2 scale,
                             Color tint, bool silhouette) {
    const bool flipX = scale.x < 0, flipY = scale.y < 0;
    const Vec2 size{sprite.worldSize().x * std::abs(scale.x) * view_.pixelsPerUnit,
                    sprite.worldSize().y * std::abs(scale.y) * view_.pixelsPerUnit};
    if (size.x <= 0 || size.y <= 0) return;
    // The pivot, in screen terms from the top-left, mirrored with the picture.
    const float px = flipX ? 1 - sprite.pivot.x : sprite.pivot.x;
    // The pivot counts up from the bottom while the screen counts down, so an unflipped picture
    // takes 1 - y: a pivot at 0.25 lies 0.75 of the way down.
    const float py = flipY ? sprite.pivot.y : 1 - sprite.pivot.y;
    const Vec2 at = view_.worldToScreen(position);
    const Vec2 pivot{px * size.x, py * size.y};
    Vec2 topLeft = at - pivot;
    if (rotationDeg != 0) {
        // SDL turns about the rectangle's centre; move it so the pivot stays put.
        const float a = -rotationDeg * kDegToRad;  // clockwise on a y-down screen
        const Vec2 c = pivot - size * 0.5f;        // pivot relative to centre
        const Vec2 turned{c.x * std::cos(a) - c.y * std::sin(a),
                          c.x * std::sin(a) + c.y * std::cos(a)};
        // Example: size 100 x 50 with the pivot at the middle of the left edge gives c = (-50, 0);
        // at 90 degrees it turns to (0, 50), so the centre lands 50 pixels above the pivot.
        topLeft = at - turned - size * 0.5f;
    }
    painter_.sprite(sprite, {topLeft.x, topLeft.y, size.x, size.y}, -rotationDeg, flipX, flipY,
                    tint, silhouette);
}

void WorldCanvas::drawTriangles(std::span<const Vec2> points, Color c) {
    std::vector<Vec2> screen(points.size());
    for (size_t i = 0; i < points.size(); ++i) screen[i] = view_.worldToScreen(points[i]);
    painter_.triangles(screen, c);
}

void WorldCanvas::drawLine(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = (b - a).normalized();
    if (d == Vec2{} || width <= 0) return;
    Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    // Two triangles that share the diagonal from a + n to b - n.
    const Vec2 quad[6] = {a + n, b + n, b - n, a + n, b - n, a - n};
    drawTriangles(quad, c);
}

void WorldCanvas::fillCircle(Vec2 center, float radius, Color c) {
    if (radius <= 0) return;
    constexpr int kSegments = 20;
    std::vector<Vec2> tris;
    tris.reserve(kSegments * 3);
    for (int i = 0; i < kSegments; ++i) {
        // Twenty slices of 18 degrees; the last one ends at the full turn, which closes the
        // circle.
        float a0 = 6.2831853f * i / kSegments, a1 = 6.2831853f * (i + 1) / kSegments;
        tris.push_back(center);
        tris.push_back(center + Vec2{std::cos(a0), std::sin(a0)} * radius);
        tris.push_back(center + Vec2{std::cos(a1), std::sin(a1)} * radius);
    }
    drawTriangles(tris, c);
}

bool WorldCanvas::visible(Vec2 center, Vec2 reach) const {
    // Strictly inside: a tile whose edge only touches the view's edge shows no pixel.
    const Vec2 half = view_.halfExtent();
    return std::abs(center.x - view_.center.x) < half.x + reach.x &&
           std::abs(center.y - view_.center.y) < half.y + reach.y;
}

}  // namespace platform
