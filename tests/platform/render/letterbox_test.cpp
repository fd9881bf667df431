// The fixed 16:9 view in windows of other sizes and aspects.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {

struct Window {
    int w, h;
    Vec2 windowPoint;  // a window point and the logical point it must map to
    Vec2 logical;
    Vec2 barPixel;  // a pixel on a letterbox bar (or -1 if there are none)
};

class LetterboxTest : public ::testing::TestWithParam<Window> {};

TEST_P(LetterboxTest, MapsWindowPointsAndBlackensTheBars) {
    const Window& p = GetParam();
    testkit::TestEngine t;
    RenderModule& m = addRender(t.engine(), p.w, p.h);
    Object& cam = t->createObject("Camera");
    cam.addComponent<Camera>().backgroundColor = {0, 1, 0, 1};
    t.step();
    const Vec2 l = m.windowToLogical(p.windowPoint);
    EXPECT_NEAR(l.x, p.logical.x, 1.5f);
    EXPECT_NEAR(l.y, p.logical.y, 1.5f);
    Image img = m.capture();
    ASSERT_EQ(img.width, p.w);
    ASSERT_EQ(img.height, p.h);
    EXPECT_EQ(at(img, p.w / 2, p.h / 2), (Rgb{0, 255, 0}));
    if (p.barPixel.x >= 0) {
        EXPECT_EQ(at(img, static_cast<int>(p.barPixel.x), static_cast<int>(p.barPixel.y)),
                  (Rgb{0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxTest,
                         ::testing::Values(Window{1280, 720, {640, 360}, {640, 360}, {-1, -1}},
                                           Window{1920, 1080, {960, 540}, {640, 360}, {-1, -1}},
                                           Window{640, 360, {0, 0}, {0, 0}, {-1, -1}},
                                           // square: bars above and below
                                           Window{1000, 1000, {0, 219}, {0, 0}, {500, 100}},
                                           // ultra wide: bars left and right
                                           Window{2000, 720, {360, 720}, {0, 720}, {100, 360}}));

TEST(CameraViewTest, ScreenAndWorldRoundTrip) {
    const CameraView v = CameraView::of({3, -2}, 6);
    EXPECT_FLOAT_EQ(v.pixelsPerUnit, 60);
    const Vec2 top = v.screenToWorld({640, 0});
    EXPECT_FLOAT_EQ(top.x, 3);
    EXPECT_FLOAT_EQ(top.y, 4);  // 6 units above the centre
    for (Vec2 w : {Vec2{3, -2}, Vec2{-7.5f, 1.25f}, Vec2{100, 100}}) {
        Vec2 back = v.screenToWorld(v.worldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
    }
}

TEST(RenderModuleTest, WithoutADisplayAWindowIsRefusedWithOneLine) {
    // The tests run with SDL's offscreen driver: no screen for a window.
    std::string error;
    auto m = RenderModule::create({.headless = false}, error);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(error, "no display found: run with --headless to play without a window");
}

TEST(RenderModuleTest, BadSizesAndEarlyScreenshotsAreErrors) {
    std::string error;
    EXPECT_EQ(RenderModule::create({.headless = true, .windowWidth = 0}, error), nullptr);
    EXPECT_NE(error.find("not positive"), std::string::npos);
    platform::log::Capture log;
    auto m = RenderModule::create({.headless = true}, error);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->screenshot("never.png"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "nothing is drawn yet"));
}

}  // namespace
