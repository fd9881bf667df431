// Screen layers and the canvas: rectangles, fills, text.
#include <gtest/gtest.h>

#include "platform/render/canvas.h"
#include "platform/render/text_cache.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {
// Draws through screen layers and Canvas calls, then checks single pixels of the captured frame.
// Most tests go through drawOnce, which adds a layer, steps one frame, captures it and removes the
// layer, so a second picture in the same test starts without the first. Points just inside and
// just outside an expected edge show where the drawing stops.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

class CanvasTest : public RenderTest {
  protected:
    Image drawOnce(std::function<void(Canvas&)> f) {
        // The layer runs inside t.step() and is removed before returning, so f may safely capture
        // the caller's locals by reference.
        int id = render.addScreenLayer(0, std::move(f));
        t.step();
        Image img = render.capture();
        render.removeScreenLayer(id);
        return img;
    }
    std::shared_ptr<const Sprite> white = solid(kWhite, 8);
};

TEST_F(CanvasTest, LayersDrawInOrderAndCanRemoveThemselves) {
    std::vector<int> calls;
    int self = 0;
    render.addScreenLayer(5, [&](Canvas& c) {
        calls.push_back(5);
        c.fillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    });
    render.addScreenLayer(-1, [&](Canvas& c) {
        calls.push_back(-1);
        c.fillRect({0, 0, 100, 100}, {1, 0, 0, 1});
    });
    // Captured by reference because the id is known only once addScreenLayer returns; the callback
    // reads it later, during the step.
    self = render.addScreenLayer(7, [&](Canvas&) {
        calls.push_back(7);
        render.removeScreenLayer(self);
    });
    t.step(2);
    // Layer 7 draws in the first step and is gone in the second. Layer 5 comes after -1, so its
    // blue covers the red.
    EXPECT_EQ(calls, (std::vector<int>{-1, 5, 7, -1, 5}));
    EXPECT_EQ(at(render.capture(), 50, 50), (Rgb{0, 0, 255}));
}

TEST_F(CanvasTest, HorizontalFillKeepsTheLeftPart) {
    Image img = drawOnce([&](Canvas& c) {
        // A quarter of 400 is 100, so the fill ends at x = 200, between the points checked at 195
        // and 205.
        c.drawSprite(*white, {100, 100, 400, 40}, kYellow, 0.25f);
    });
    EXPECT_EQ(at(img, 105, 120), rgb(kYellow));
    EXPECT_EQ(at(img, 195, 120), rgb(kYellow));
    EXPECT_NE(at(img, 205, 120), rgb(kYellow));
    EXPECT_NE(at(img, 450, 120), rgb(kYellow));
}

TEST_F(CanvasTest, RadialFillGrowsClockwiseFromTwelve) {
    // A quarter fill covers the top-right quadrant only.
    Image img = drawOnce([&](Canvas& c) {
        c.drawSprite(*white, {100, 100, 200, 200}, kWhite, 0.25f, FillMethod::Radial);
    });
    EXPECT_EQ(at(img, 250, 150), rgb(kWhite));  // top right
    EXPECT_NE(at(img, 150, 150), rgb(kWhite));  // top left
    EXPECT_NE(at(img, 250, 250), rgb(kWhite));  // bottom right
    Image most = drawOnce([&](Canvas& c) {
        // 0.8 of a turn is 288 degrees clockwise. The bottom left point lies at 225 and is filled;
        // (120, 130) lies at about 311 and is not.
        c.drawSprite(*white, {100, 100, 200, 200}, kWhite, 0.8f, FillMethod::Radial);
    });
    EXPECT_EQ(at(most, 150, 250), rgb(kWhite));  // bottom left
    EXPECT_NE(at(most, 120, 130), rgb(kWhite));  // just left of twelve: the last fifth
}

TEST_F(CanvasTest, OutlineLeavesTheInsideAlone) {
    Image img = drawOnce([&](Canvas& c) { c.drawRectOutline({100, 100, 100, 50}, kYellow, 4); });
    EXPECT_EQ(at(img, 101, 120), rgb(kYellow));
    EXPECT_EQ(at(img, 150, 148), rgb(kYellow));
    EXPECT_NE(at(img, 150, 125), rgb(kYellow));
}

// Looks at red alone, which is enough for white text on a darker background; the threshold drops
// faint edge pixels.
int brightPixels(const Image& img, Rect r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
        for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x)
            if (at(img, x, y).r > 128) ++n;
    return n;
}

TEST_F(CanvasTest, LatinAndCyrillicTextIsDrawnWhereMeasured) {
    Vec2 size;
    Image img = drawOnce([&](Canvas& c) {
        size = c.measureText("Привет", 40);
        c.drawText("Привет", {640, 300}, 40, kWhite, TextAlign::Center);
    });
    EXPECT_GT(size.x, 80);
    EXPECT_GT(size.y, 40);
    EXPECT_GT(brightPixels(img, {640 - size.x / 2, 300, size.x, size.y}), 200);
    // Centred text reaches half its width either side of x = 640. The 100 pixel strips beyond must
    // be empty, with 2 pixels of slack at each edge.
    EXPECT_EQ(brightPixels(img, {640 + size.x / 2 + 2, 300, 100, size.y}), 0);
    EXPECT_EQ(brightPixels(img, {640 - size.x / 2 - 102, 300, 100, size.y}), 0);
}

TEST_F(CanvasTest, TextLinesStackAndBadBytesBecomeQuestionMarks) {
    Canvas& c = render.canvas();
    const Vec2 one = c.measureText("Hello", 20), two = c.measureText("Hello\nHi", 20);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character that has no second byte
    // here. Each becomes one question mark.
    EXPECT_EQ(sanitizeUtf8("ok\xff\xc3"), "ok??");
    EXPECT_EQ(sanitizeUtf8("Ёж"), "Ёж");
    EXPECT_EQ(c.measureText("", 20).x, 0);
}

}  // namespace
