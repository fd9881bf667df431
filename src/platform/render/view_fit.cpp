/*
 * Clamps the output's aspect, derives the logical size from it and picks one uniform scale, so
 * that both conversions need just an offset and a factor.
 */
#include "platform/render/view_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

ViewFit ViewFit::of(int width, int height) {
    if (width <= 0 || height <= 0) width = 1280, height = 720;
    const float aspect = std::clamp(static_cast<float>(width) / height, kNarrowest, kWidest);
    ViewFit f;
    f.size = aspect >= kBaseWidth / kBaseHeight ? Vec2{kBaseHeight * aspect, kBaseHeight}
                                                : Vec2{kBaseWidth, kBaseWidth / aspect};
    // The smaller ratio lets both axes fit: 800 x 800 gives a 1280 x 960 view at 0.625, drawn 800
    // x 600 with y = 100.
    f.scale = std::min(width / f.size.x, height / f.size.y);
    f.w = std::min(width, static_cast<int>(std::lround(f.size.x * f.scale)));
    f.h = std::min(height, static_cast<int>(std::lround(f.size.y * f.scale)));
    f.x = (width - f.w) / 2;
    f.y = (height - f.h) / 2;
    return f;
}

Vec2 ViewFit::toLogical(Vec2 p) const {
    return {(p.x - x) / scale, (p.y - y) / scale};
}

Vec2 ViewFit::toOutput(Vec2 p) const {
    return {x + p.x * scale, y + p.y * scale};
}

}  // namespace platform
