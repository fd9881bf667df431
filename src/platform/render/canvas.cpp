#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/painter.h"

namespace platform {
namespace {
constexpr float kPi = 3.14159265f;

// Where a ray from the centre of the unit square, at `angle` radians clockwise from twelve
// o'clock, leaves it (coordinates 0-1, y down).
Vec2 squareEdge(float angle, float aspect) {
    Vec2 d{std::sin(angle), -std::cos(angle)};
    // Work in a rectangle of half sizes (aspect, 1) so the corners sit where they look.
    float tx = std::abs(d.x) > 1e-6f ? aspect / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? 1 / std::abs(d.y) : 1e9f;
    float t = std::min(tx, ty);
    return {0.5f + d.x * t / aspect * 0.5f, 0.5f + d.y * t * 0.5f};
}

// The pie slice of the unit square from twelve o'clock clockwise to fill * 360 degrees, as
// triangles in 0-1 coordinates, corners included so the edges stay straight.
std::vector<Vec2> radialSlice(float fill, float aspect) {
    const float end = fill * 2 * kPi;
    const float corner = std::atan2(aspect, 1.0f);
    std::vector<float> angles{0};
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    std::vector<Vec2> tris;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        tris.push_back({0.5f, 0.5f});
        tris.push_back(squareEdge(angles[i], aspect));
        tris.push_back(squareEdge(angles[i + 1], aspect));
    }
    return tris;
}
}  // namespace

Vec2 Canvas::size() const {
    return painter_.viewSize();
}

void Canvas::fillRect(Rect r, Color c) {
    painter_.fillRect(r, c);
}

void Canvas::drawRectOutline(Rect r, Color c, float t) {
    if (t <= 0) return;
    t = std::min({t, r.w * 0.5f, r.h * 0.5f});
    painter_.fillRect({r.x, r.y, r.w, t}, c);
    painter_.fillRect({r.x, r.y + r.h - t, r.w, t}, c);
    painter_.fillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    painter_.fillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Canvas::fillCircle(Vec2 center, float radius, Color c) {
    painter_.disc(center, radius, c);
}

void Canvas::drawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    Vec2 d = (b - a).normalized();
    if (d == Vec2{} || thickness <= 0) return;
    Vec2 n = Vec2{-d.y, d.x} * (thickness * 0.5f);
    const Vec2 quad[6] = {a + n, b + n, b - n, a + n, b - n, a - n};
    painter_.triangles(quad, c);
}

void Canvas::drawSprite(const Sprite& sprite, Rect dst, Color tint, float fillAmount,
                        FillMethod method) {
    fillAmount = clamp01(fillAmount);
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) {
        painter_.sprite(sprite, dst, 0, false, false, tint);
        return;
    }
    if (method == FillMethod::Horizontal) {
        painter_.spritePart(sprite, dst, fillAmount, tint);
        return;
    }
    const float aspect = dst.h > 0 ? dst.w / dst.h : 1;
    std::vector<Vec2> uv = radialSlice(fillAmount, aspect);
    std::vector<Vec2> points(uv.size());
    for (size_t i = 0; i < uv.size(); ++i)
        points[i] = {dst.x + uv[i].x * dst.w, dst.y + uv[i].y * dst.h};
    painter_.texturedTriangles(sprite, points, uv, tint);
}

void Canvas::drawText(std::string_view utf8, Vec2 pos, float pixelHeight, Color c,
                      TextAlign align) {
    painter_.text(utf8, pos, pixelHeight, c, align);
}

Vec2 Canvas::measureText(std::string_view utf8, float pixelHeight) {
    return painter_.measureText(utf8, pixelHeight);
}

}  // namespace platform
