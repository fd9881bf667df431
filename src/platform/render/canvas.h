#pragma once
// Screen-space drawing for the interface: rectangles, circles, sprites with a fill amount and
// text, in logical pixels of the view (720 high and as wide as the window's aspect makes it,
// at least 1280 x 720; view_fit.h), top-left origin, y down. The
// render module owns the one canvas and hands it to screen layers while it draws a frame;
// calls outside a frame's screen pass draw nothing visible.
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

/// A rectangle in logical pixels: top-left corner, width and height (y grows downwards).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

/// How a partly filled image is cut: Horizontal keeps the left part; Radial keeps a pie
/// slice that starts at twelve o'clock and grows clockwise.
enum class FillMethod { Horizontal, Radial };
enum class TextAlign { Left, Center, Right };

class Painter;

class Canvas {
  public:
    /// The view the screens were made for, and the least one: a 16:9 window shows just this.
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;

    explicit Canvas(Painter& painter) : painter_(painter) {}

    /// The logical size of the view being drawn (1280 x 720 in a 16:9 window, 1560 x 720 at
    /// 19.5:9, 1280 x 960 at 4:3).
    Vec2 size() const;

    void fillRect(Rect r, Color c);
    /// An outline drawn inside `r`; thickness in logical pixels [> 0].
    void drawRectOutline(Rect r, Color c, float thickness);
    void fillCircle(Vec2 center, float radius, Color c);
    void drawLine(Vec2 a, Vec2 b, Color c, float thickness = 1);
    /// The sprite stretched over `dst` (nearest-neighbour), multiplied by `tint`.
    /// fillAmount in [0, 1] (clamped) says how much of it shows, cut by `method`.
    void drawSprite(const Sprite& sprite, Rect dst, Color tint, float fillAmount = 1,
                    FillMethod method = FillMethod::Horizontal);
    /// UTF-8 text (Latin and Cyrillic; DejaVu Sans) in one colour. `pos` is the top of the
    /// first line: its left end, centre or right end as `align` says. '\n' starts a new line.
    /// pixelHeight is the font size in logical pixels [> 0]; invalid UTF-8 is drawn as '?'.
    void drawText(std::string_view utf8, Vec2 pos, float pixelHeight, Color c,
                  TextAlign align = TextAlign::Left);
    /// The width of the widest line and the height of all lines, in logical pixels.
    Vec2 measureText(std::string_view utf8, float pixelHeight);

  private:
    Painter& painter_;
};

}  // namespace platform
