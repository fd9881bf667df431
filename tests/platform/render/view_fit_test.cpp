// The view in windows of other sizes and aspects: 720 logical pixels high and as wide as the
// window, at least 1280 x 720, bars only beyond 21:9 and 4:3.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/view_fit.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {

struct Window {
    const char* what;
    int w, h;
    Vec2 view;         // the logical view's size
    Vec2 windowPoint;  // a window point and the logical point it must map to
    Vec2 logical;
    Vec2 barPixel;  // a pixel on a bar (or -1 if there are none)
};

class ViewFitTest : public ::testing::TestWithParam<Window> {};

TEST_P(ViewFitTest, FillsTheWindowAndMapsItsPoints) {
    const Window& p = GetParam();
    testkit::TestEngine t;
    RenderModule& m = addRender(t.engine(), p.w, p.h);
    Object& cam = t->createObject("Camera");
    cam.addComponent<Camera>().backgroundColor = {0, 1, 0, 1};
    t.step();
    EXPECT_NEAR(m.viewSize().x, p.view.x, 0.01f) << p.what;
    EXPECT_NEAR(m.viewSize().y, p.view.y, 0.01f) << p.what;
    const Vec2 l = m.windowToLogical(p.windowPoint);
    EXPECT_NEAR(l.x, p.logical.x, 1.5f) << p.what;
    EXPECT_NEAR(l.y, p.logical.y, 1.5f) << p.what;
    // Window and logical points round-trip, and so do logical and world points.
    const ViewFit fit = ViewFit::of(p.w, p.h);
    for (Vec2 q : {Vec2{0, 0}, p.view, p.view * 0.5f, Vec2{13, 700}}) {
        EXPECT_NEAR(distance(fit.toLogical(fit.toOutput(q)), q), 0, 1e-3f) << p.what;
        EXPECT_NEAR(distance(m.worldToScreen(m.screenToWorld(q)), q), 0, 1e-3f) << p.what;
    }
    Image img = m.capture();
    ASSERT_EQ(img.width, p.w);
    ASSERT_EQ(img.height, p.h);
    EXPECT_EQ(at(img, p.w / 2, p.h / 2), (Rgb{0, 255, 0})) << p.what;
    const Vec2 corner = fit.toOutput({1, 1});  // the view's top-left pixel shows the world
    EXPECT_EQ(at(img, static_cast<int>(corner.x), static_cast<int>(corner.y)), (Rgb{0, 255, 0}))
        << p.what;
    if (p.barPixel.x >= 0) {
        EXPECT_EQ(at(img, static_cast<int>(p.barPixel.x), static_cast<int>(p.barPixel.y)),
                  (Rgb{0, 0, 0}))
            << p.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ViewFitTest,
    ::testing::Values(
        Window{"16:9", 1280, 720, {1280, 720}, {640, 360}, {640, 360}, {-1, -1}},
        Window{"16:9 larger", 1920, 1080, {1280, 720}, {960, 540}, {640, 360}, {-1, -1}},
        Window{"16:9 smaller", 640, 360, {1280, 720}, {0, 0}, {0, 0}, {-1, -1}},
        Window{"19.5:9 phone", 2340, 1080, {1560, 720}, {2340, 1080}, {1560, 720}, {-1, -1}},
        Window{"4:3 grows taller", 1024, 768, {1280, 960}, {512, 384}, {640, 480}, {-1, -1}},
        // square: narrower than 4:3, so bars above and below a 4:3 view
        Window{"square", 1000, 1000, {1280, 960}, {0, 125}, {0, 0}, {500, 60}},
        // wider than 21:9: bars left and right of a 21:9 view
        Window{"32:9", 2560, 720, {1680, 720}, {440, 720}, {0, 720}, {200, 360}}));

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

TEST(CameraViewTest, WiderAndTallerViewsShowMoreAtTheSameScale) {
    // 19.5:9: 26 units across instead of 21.3, still 12 high; 4:3: 16 high.
    const CameraView wide = CameraView::of({0, 0}, 6, {1560, 720});
    EXPECT_FLOAT_EQ(wide.pixelsPerUnit, 60);
    EXPECT_FLOAT_EQ(wide.screenToWorld({0, 0}).x, -13);
    EXPECT_FLOAT_EQ(wide.screenToWorld({0, 0}).y, 6);
    EXPECT_FLOAT_EQ(wide.worldToScreen({0, 0}).x, 780);
    const CameraView tall = CameraView::of({0, 0}, 6, {1280, 960});
    EXPECT_FLOAT_EQ(tall.screenToWorld({0, 0}).y, 8);
    EXPECT_FLOAT_EQ(tall.screenToWorld({0, 0}).x, -1280.0f / 120);
    EXPECT_FLOAT_EQ(tall.halfExtent().y, 8);
}

TEST(RenderModuleTest, TheCameraIsFollowedEvenWhenNothingIsDrawn) {
    // Aiming at the pointer goes through the camera in headless runs that draw nothing.
    testkit::TestEngine t;
    RenderModule& m = addRender(t.engine(), 2340, 1080);
    m.setDrawing(false);
    Object& cam = t->createObject("Camera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({5, 1, 0});
    t.step();
    EXPECT_NEAR(distance(m.screenToWorld({780, 360}), {5, 1}), 0, 1e-4f);
    EXPECT_NEAR(distance(m.screenToWorld({0, 0}), {-8, 7}), 0, 1e-4f);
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
