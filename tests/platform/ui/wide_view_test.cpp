// The interface in windows of other shapes: elements lay out by their anchors against the
// view the window really shows, and fingers and the mouse reach them through the same fit.
#include <gtest/gtest.h>

#include "platform/render/render_module.h"
#include "platform/render/view_fit.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// One window shape to run the tests in.
struct Shape {
    const char* what;
    int w, h;
    Vec2 view;  // the logical view it must show
};

// Runs every test once for each window shape, with a renderer of that size added to the fixture's
// engine.
class WideView : public UiTest, public ::testing::WithParamInterface<Shape> {
  protected:
    WideView() {
        std::string error;
        render = &t->addModule(RenderModule::create(
            {.headless = true, .windowWidth = GetParam().w, .windowHeight = GetParam().h}, error));
    }
    // Puts the element's pivot at the anchor point of the root, moved by `pos`. With anchor and
    // pivot {1, 0}, position {-24, 18} and size 72, the right edge lies 24 from the view's right
    // side and the left edge 96 from it.
    Object& anchored(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
        Object& o = t->createObject(name, root);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = pivot;
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return o;
    }
    // A finger event at a logical point, as a touch screen reports it: a window fraction.
    SDL_Event touch(Uint32 type, Vec2 logical) const {
        // The fit gives window pixels, which are then divided by the window's size. In the 2340 by
        // 1080 window the scale is 1.5, so a logical x of 1500 becomes pixel 2250 and the fraction
        // 0.96. The input module has to undo the same fit to find the element.
        const Vec2 out = ViewFit::of(GetParam().w, GetParam().h).toOutput(logical);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = out.x / GetParam().w;
        e.tfinger.y = out.y / GetParam().h;
        return e;
    }
    // Unlike a touch, the mouse reports whole window pixels, so the fitted point is only cut to
    // integers.
    SDL_Event mouse(Uint32 type, Vec2 logical) const {
        const Vec2 out = ViewFit::of(GetParam().w, GetParam().h).toOutput(logical);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(out.x);
        e.button.y = static_cast<int>(out.y);
        return e;
    }
    RenderModule* render = nullptr;
};

TEST_P(WideView, AnchorsHoldToTheEdgesAndTheMiddleOfTheRealView) {
    const Shape& s = GetParam();
    // The rectangles expected below are worked out from s.view, so they mean nothing if the window
    // shows another view.
    ASSERT_NEAR(render->viewSize().x, s.view.x, 0.01f);
    ASSERT_NEAR(render->viewSize().y, s.view.y, 0.01f);
    Object& pause = anchored("Pause", {1, 0}, {1, 0}, {-24, 18}, {72, 72});
    Object& panel = anchored("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    // Bottom left corner on bottom left corner, raised by 60: the top edge lies at view.y - 60 -
    // 230 = view.y - 290.
    Object& stick = anchored("Stick", {0, 1}, {0, 1}, {70, -60}, {230, 230});
    Object& bar = t->createObject("Bar", root);  // stretched along the top edge
    auto& rt = bar.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    // The anchors span the full width, so the width here is added to the view's: 40 less, shared
    // out by the middle pivot as 20 at each side. The anchors do not stretch vertically, so 30 is
    // the plain height.
    rt.sizeDelta = {-40, 30};
    t.step();
    EXPECT_EQ(ui->layoutOf(pause), (Rect{s.view.x - 96, 18, 72, 72})) << s.what;
    EXPECT_EQ(ui->layoutOf(panel).center(), s.view * 0.5f) << s.what;
    EXPECT_EQ(ui->layoutOf(stick), (Rect{70, s.view.y - 290, 230, 230})) << s.what;
    EXPECT_EQ(ui->layoutOf(bar), (Rect{20, 0, s.view.x - 40, 30})) << s.what;
}

TEST_P(WideView, FingersAndTheMouseReachWhatTheyTouch) {
    const Shape& s = GetParam();
    // The click's target needs no place in the interface, so it stays outside the root.
    Object& menu = t->createObject("Menu");
    auto& counter = menu.addComponent<Counter>();
    Object& pause = anchored("Pause", {1, 0}, {1, 0}, {-24, 18}, {72, 72});
    auto& button = pause.addComponent<Button>();
    button.onClick = {{Ref<Object>(&menu), "Counter", "Hit"}};
    auto& stick = anchored("Stick", {0, 1}, {0, 1}, {70, -60}, {230, 230}).addComponent<Joystick>();
    t.step();
    const Vec2 pauseAt{s.view.x - 60, 54};  // the pause button's middle, at the right edge
    input->handleEvent(touch(SDL_FINGERDOWN, pauseAt));
    input->handleEvent(touch(SDL_FINGERUP, pauseAt));
    EXPECT_EQ(counter.hits, 1) << s.what;
    // The same point again, now as window pixels: both ways of reporting must lead to the same
    // button.
    input->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, pauseAt));
    input->handleEvent(mouse(SDL_MOUSEBUTTONUP, pauseAt));
    EXPECT_EQ(counter.hits, 2) << s.what;
    // A finger on the stick's middle, slid right by its radius: full right.
    const Vec2 stickAt{185, s.view.y - 175};
    // The stick starts at x 70 and y view.y - 290 and is 230 wide, so its middle is 115 further on
    // both axes: 185 and view.y - 175. The slide of 115 is its radius.
    input->handleEvent(touch(SDL_FINGERDOWN, stickAt));
    input->handleEvent(touch(SDL_FINGERMOTION, stickAt + Vec2{115, 0}));
    t.step();
    EXPECT_NEAR(stick.Horizontal(), 1, 0.02f) << s.what;
    EXPECT_NEAR(stick.Vertical(), 0, 0.02f) << s.what;
}

// Windows wider than 16:9 keep the height of 720 and gain width: 2340 / 1080 * 720 = 1560.
// Narrower ones keep the width of 1280 and gain height: 1280 * 768 / 1024 = 960. The widest would
// come to 2064 but is held at 1680, which fills 1200 / 720 * 1680 = 2800 of its 3440 pixels and
// leaves 640 for the bars.
INSTANTIATE_TEST_SUITE_P(Windows, WideView,
                         ::testing::Values(Shape{"16:9", 1280, 720, {1280, 720}},
                                           Shape{"19.5:9 phone", 2340, 1080, {1560, 720}},
                                           Shape{"4:3 tablet", 1024, 768, {1280, 960}},
                                           Shape{"ultra wide, with bars", 3440, 1200, {1680, 720}}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // `what`, with its colons and spaces, cannot serve here.
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace uitest
