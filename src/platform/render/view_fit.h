#pragma once
// How the logical view fits an output (a window, a phone's screen, a headless picture) of any
// size. The view keeps 720 logical pixels of height and its width follows the output's
// aspect: 1280 at 16:9, 1560 at 19.5:9, up to 1680 at 21:9. An output narrower than 16:9
// keeps 1280 of width and grows taller instead (960 at 4:3), so the 1280 x 720 the levels
// and screens were made for is always in view, at the same scale. Beyond 21:9 and 4:3 (a
// 32:9 monitor, a portrait window) bars fill the rest rather than show an arena from so far
// out that the void around it shows.
#include "platform/core/math.h"

namespace platform {

struct ViewFit {
    static constexpr float kBaseWidth = 1280;  ///< the least width, logical pixels
    static constexpr float kBaseHeight = 720;  ///< the least height, logical pixels
    static constexpr float kWidest = 21.0f / 9.0f;
    static constexpr float kNarrowest = 4.0f / 3.0f;

    Vec2 size{kBaseWidth, kBaseHeight};  ///< the view in logical pixels
    float scale = 1;                     ///< output pixels per logical pixel
    int x = 0, y = 0;                    ///< the view's top-left on the output, inside the bars
    int w = 1280, h = 720;               ///< the view's size on the output, in output pixels

    /// The fit for an output of `width` x `height` pixels; a size of 0 (no output yet)
    /// counts as 1280 x 720.
    static ViewFit of(int width, int height);
    /// Output pixels to logical pixels and back. Points on a bar map outside the view.
    Vec2 toLogical(Vec2 output) const;
    Vec2 toOutput(Vec2 logical) const;
};

}  // namespace platform
