#pragma once
// Pixel art in memory: an image (a whole sprite sheet) and sprites (rectangles of it).
// Images are plain pixels; the render module turns each into one texture the first time a
// sprite of it is drawn, so sprites can be made and tested without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Packs a colour as 0xRRGGBBAA, the pixel format of Image.
std::uint32_t packRgba(Color c);
Color unpackRgba(std::uint32_t rgba);

struct Image {
    std::string name;
    int width = 0;   ///< pixels [>= 0]
    int height = 0;  ///< pixels [>= 0]
    /// width * height pixels, 0xRRGGBBAA, row by row from the top row.
    std::vector<std::uint32_t> pixels;
};

struct Sprite {
    static constexpr float kPixelsPerUnit = 16;

    std::string name;
    std::shared_ptr<const Image> image;
    int x = 0, y = 0, w = 0, h = 0;  ///< the sprite's rectangle in `image`, pixels from top-left
    /// The point the object's position sits on, as a fraction of the rectangle from its
    /// bottom-left corner: (0.5, 0.5) is the centre, (0.5, 0) the middle of the bottom edge.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;  ///< image pixels per world unit [> 0]

    /// Size in world units at scale 1.
    Vec2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

/// A sprite of a whole image, pivot in the centre.
std::shared_ptr<const Sprite> makeSprite(std::shared_ptr<const Image> image, std::string name = {});
/// A one-colour image of w x h pixels.
std::shared_ptr<Image> makeSolidImage(int w, int h, Color c, std::string name = {});

}  // namespace platform
