/*
 * Packs colours into 32-bit RGBA pixels and back, and builds single-colour images and sprites that
 * cover a whole image.
 */
#include "platform/render/sprite.h"

#include <cmath>

namespace platform {
namespace {
std::uint32_t channel(float v) {
    // Clamped first, so 1.2 gives 255 and can't spill into the next channel; 0.5 rounds to 128.
    return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255));
}
}  // namespace

std::uint32_t packRgba(Color c) {
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

Color unpackRgba(std::uint32_t v) {
    auto f = [v](int shift) { return static_cast<float>((v >> shift) & 0xff) / 255.0f; };
    return {f(24), f(16), f(8), f(0)};
}

std::shared_ptr<const Sprite> makeSprite(std::shared_ptr<const Image> image, std::string name) {
    auto s = std::make_shared<Sprite>();
    // The image's name must be read before image is moved from below.
    s->name = name.empty() && image ? image->name : std::move(name);
    s->w = image ? image->width : 0;
    s->h = image ? image->height : 0;
    s->image = std::move(image);
    return s;
}

std::shared_ptr<Image> makeSolidImage(int w, int h, Color c, std::string name) {
    auto img = std::make_shared<Image>();
    img->name = std::move(name);
    img->width = w < 0 ? 0 : w;
    img->height = h < 0 ? 0 : h;
    img->pixels.assign(static_cast<size_t>(img->width) * img->height, packRgba(c));
    return img;
}

}  // namespace platform
