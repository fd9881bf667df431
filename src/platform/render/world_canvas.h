#pragma once
// World-space drawing for renderers: positions and sizes in world units, y up, through the
// camera of the frame being drawn. Only valid inside Renderer::drawWorld.
#include <span>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class Painter;
struct CameraView;

class WorldCanvas {
  public:
    WorldCanvas(Painter& painter, const CameraView& view) : painter_(painter), view_(view) {}

    /// The sprite with its pivot at `position`, turned by `rotationDeg` (counter-clockwise)
    /// and scaled by `scale` (a negative scale mirrors it, as flipping does).
    /// With `additive` the tinted sprite brightens what is below (a hit flash).
    void drawSprite(const Sprite& sprite, Vec2 position, float rotationDeg, Vec2 scale, Color tint,
                    bool silhouette = false);
    /// Filled triangles, three points per triangle, in world units.
    void drawTriangles(std::span<const Vec2> points, Color c);
    /// A straight band of `width` world units from a to b.
    void drawLine(Vec2 a, Vec2 b, float width, Color c);
    void fillCircle(Vec2 center, float radius, Color c);

    /// Whether anything within `reach` world units of `center` on each axis is in the world
    /// rectangle the camera shows (for skipping what is off screen).
    bool visible(Vec2 center, Vec2 reach) const;
    bool visible(Vec2 center, float radius) const { return visible(center, {radius, radius}); }

  private:
    Painter& painter_;
    const CameraView& view_;
};

}  // namespace platform
