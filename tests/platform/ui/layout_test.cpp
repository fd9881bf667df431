/*
 * Checks the rectangles that anchors, pivot, position and size give an element inside its parent.
 * The table tests RectTransform alone, and the last test follows a chain of objects through the
 * UI's own layout.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace uitest {
namespace {

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesInsideParent) {
    const LayoutCase& c = GetParam();
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    // The size is the anchors' span of the parent plus sizeDelta. The pivot sits at the same
    // fraction of that span, moved by the position. For "centred" that point is (640 + 10, 360 -
    // 20) = (650, 340), and taking off half of 100 by 50 gives (600, 315).
    EXPECT_EQ(rt.layout({0, 0, 1280, 720}), c.expected) << c.what;
    // The same element inside a parent that is moved keeps its offsets from the parent.
    Rect inner = rt.layout({100, 50, 1280, 720});
    EXPECT_EQ(inner.x, c.expected.x + 100) << c.what;
    EXPECT_EQ(inner.y, c.expected.y + 50) << c.what;
}

// In "top bar" the anchors span the full width but no height, so the width is 1280 - 40 = 1240
// while the height is simply 30.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        LayoutCase{"centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -20},
                   {100, 50},
                   {600, 315, 100, 50}},
        LayoutCase{"stretched with margins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-20, -20},
                   {10, 10, 1260, 700}},
        LayoutCase{"bottom-right corner",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-16, -16},
                   {64, 64},
                   {1200, 640, 64, 64}},
        LayoutCase{"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-40, 30}, {20, 8, 1240, 30}}));

TEST_F(UiTest, ChildrenAreLaidOutInTheirParentsRectangle) {
    Object& panel = place("Panel", 100, 100, 400, 300);
    Object& plain = t->createObject("Group", &panel);  // no RectTransform: fills the panel
    Object& child = place("Child", 10, 20, 50, 60, &plain);
    // The group takes the panel's whole rectangle, so the child lands at (100 + 10, 100 + 20).
    EXPECT_EQ(ui->layoutOf(plain), (Rect{100, 100, 400, 300}));
    EXPECT_EQ(ui->layoutOf(child), (Rect{110, 120, 50, 60}));
}

}  // namespace
}  // namespace uitest
