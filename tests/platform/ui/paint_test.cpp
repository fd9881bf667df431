/*
 * Draws interface elements through a headless renderer and compares pixels of the captured picture
 * with the colours expected there. The fixture adds the render module to the engine that UiTest
 * has already given its input and UI modules. Most tests place elements, step the engine so that a
 * frame is drawn, and then read pixels; the one on label margins asks the layout functions
 * directly and needs no frame. Each test first asserts that the renderer exists, since the fixture
 * can only record a failure to create it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_paint.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class PaintTest : public UiTest {
  protected:
    // A fatal ASSERT cannot be used in a constructor, because it returns a value. A failed
    // creation is therefore recorded with its error and leaves `render` null, which the tests
    // check before they use it.
    PaintTest() {
        RenderOptions options;
        options.headless = true;
        std::string error;
        auto module = RenderModule::create(options, error);
        EXPECT_TRUE(module) << error;
        if (module) render = &t->addModule(std::move(module));
    }
    // Takes a fresh capture on each call, so it shows the last frame drawn. Pixels lie row by row:
    // in a picture 1280 wide, (50, 225) is entry 225 * 1280 + 50 = 288050. An index past the end
    // throws through at().
    Color pixel(int x, int y) {
        Image shot = render->capture();
        return unpackRgba(shot.pixels.at(size_t(y) * shot.width + x));
    }
    // Allows about 5 steps of an 8-bit channel for rounding, and leaves alpha out.
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    }
    // Owned by the engine; null when the module could not be created.
    RenderModule* render = nullptr;
};

TEST_F(PaintTest, PanelsAndPartlyFilledBarsAreDrawnOverTheWorld) {
    ASSERT_TRUE(render);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    place("Panel", 0, 0, 200, 100).addComponent<UIImage>().color = red;
    auto& bar = place("Bar", 0, 200, 200, 50).addComponent<UIImage>();
    bar.color = green;
    // Half of 200 px: the bar is painted from x 0 to 100, so x 50 lies in the fill and x 150
    // beyond it.
    bar.setFillAmount(0.5f);
    Object& hidden = place("Hidden", 400, 0, 100, 100);
    hidden.addComponent<UIImage>().color = red;
    hidden.setActive(false);
    t.step(2);
    EXPECT_TRUE(near(pixel(50, 50), red));
    EXPECT_TRUE(near(pixel(50, 225), green));
    EXPECT_FALSE(near(pixel(150, 225), green)) << "beyond the fill";
    EXPECT_FALSE(near(pixel(450, 50), red)) << "inactive objects are not drawn";
}

TEST_F(PaintTest, ChildrenAreDrawnOverTheirParents) {
    ASSERT_TRUE(render);
    Object& panel = place("Panel", 0, 0, 300, 300);
    panel.addComponent<UIImage>().color = {0, 0, 1, 1};
    // Placed relative to the panel, which starts at the view's corner: the icon covers 100 to 150
    // both ways. The point (120, 120) lies in both elements and shows which is on top, while (20,
    // 20) lies in the panel alone.
    place("Icon", 100, 100, 50, 50, &panel).addComponent<UIImage>().color = {1, 1, 0, 1};
    t.step(2);
    EXPECT_TRUE(near(pixel(120, 120), {1, 1, 0, 1}));
    EXPECT_TRUE(near(pixel(20, 20), {0, 0, 1, 1}));
}

TEST_F(PaintTest, PriceLabelDrawsItsCoinAfterTheText) {
    ASSERT_TRUE(render);
    const Color gold{1, 0.8f, 0, 1};
    auto& price = place("Price", 0, 400, 300, 40).addComponent<Label>();
    price.text = "15";
    price.icon = {"coin", makeSprite(makeSolidImage(8, 8, gold))};
    t.step(2);
    // Text, gap and a square icon as wide as the font size form one row, centred on the label's
    // middle at x 150. With a text of 20, a gap of 4 and a font size of 24 the row is 48 wide,
    // starts at 126 and has its icon from 150 to 174.
    float textWidth = render->canvas().measureText("15", price.fontSize).x;
    float left = 150 - (textWidth + price.iconSpacing + price.fontSize) * 0.5f;
    float iconX = left + textWidth + price.iconSpacing;
    EXPECT_TRUE(near(pixel(int(iconX + price.fontSize * 0.5f), 420), gold));
    // Two pixels before the gap, still within the text's width: the coin must not reach back over
    // the text.
    EXPECT_FALSE(near(pixel(int(iconX - price.iconSpacing - 2), 420), gold));
}

// A label's text keeps its margin clear at both sides: it shrinks, or wraps, to fit what is
// left of its box, and is never drawn into the margin.
TEST_F(PaintTest, LabelsShrinkAndWrapInsideTheirMargin) {
    ASSERT_TRUE(render);
    Canvas& c = render->canvas();
    // The size given here plays no part, as the layout functions below are handed their rectangle.
    Object& o = place("Label", 0, 0, 10, 10);
    Label& l = o.addComponent<Label>();
    l.text = "Keep a margin";
    const float natural = c.measureText(l.text, l.fontSize).x;
    const Rect snug{100, 100, natural + 2, 50};  // fits only without a margin
    // A margin of 8 takes 16 from a box only 2 wider than the text, which leaves it 14 short.
    // Without wrapping the font must shrink; with wrapping the size stays and the text breaks into
    // two lines.
    const struct {
        float margin;
        bool wrap;
        bool shrunk, twoLines;
    } cases[] = {{0, false, false, false}, {8, false, true, false}, {8, true, false, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "margin " << k.margin << (k.wrap ? ", wraps" : ""));
        l.margin = k.margin;
        l.wrap = k.wrap;
        const LabelLayout shown = layoutLabel(c, l, snug);
        const Rect box = labelTextBox(l, snug);
        EXPECT_FLOAT_EQ(box.w, snug.w - 2 * k.margin);
        EXPECT_FLOAT_EQ(box.x, snug.x + k.margin);
        EXPECT_EQ(shown.fontSize < l.fontSize, k.shrunk);
        // A wrapped line shows as a line break put into the laid-out text.
        EXPECT_EQ(shown.text.find('\n') != std::string::npos, k.twoLines) << shown.text;
        EXPECT_LE(c.measureText(shown.text, shown.fontSize).x, box.w);
    }
}

// Every state of a button on a desktop: how its art is tinted (at its centre), how its size
// changes (just inside and just outside its edge) and where the focus outline lies.
TEST_F(PaintTest, ButtonsShowHoverPressAndFocusEachInItsOwnWay) {
    ASSERT_TRUE(render);
    const Color art{0.2f, 0.4f, 0.6f, 1};
    t.step();
    // Nothing is placed yet, so this is the bare background. It tells covered pixels from free
    // ones below and is what the half-transparent disabled button lets through.
    const Color background = pixel(5, 5);
    // The event is a union, so the point is written through both its motion and its button view
    // and one helper serves moves, presses and releases.
    auto mouse = [this](Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.motion.x = e.button.x = int(p.x);
        e.motion.y = e.button.y = int(p.y);
        e.button.button = SDL_BUTTON_LEFT;
        input->handleEvent(e);
    };
    const Button defaults;
    // Hovering moves each channel towards white by the default share. With a share of 0.5, a red
    // of 0.2 would become 0.2 + 0.8 * 0.5 = 0.6.
    const Color lit{art.r + (1 - art.r) * defaults.hoverLighten,
                    art.g + (1 - art.g) * defaults.hoverLighten,
                    art.b + (1 - art.b) * defaults.hoverLighten, 1};
    const Color held{art.r * 0.75f, art.g * 0.75f, art.b * 0.75f, 1};
    // Tinted by 0.6 and 0.6 opaque over what lies below.
    auto greyed = [&](float v, float under) { return under + (v * 0.6f - under) * 0.6f; };
    // Over black, a red of 0.2 is first tinted to 0.12 and then blended at 0.6 to 0.072.
    const Color disabled{greyed(art.r, background.r), greyed(art.g, background.g),
                         greyed(art.b, background.b), 1};
    enum Size { Same, Grown, Shrunk };
    // `make` brings a fresh button into the state; the other fields say what must then be seen.
    const struct {
        const char* state;
        std::function<void(Button&)> make;
        Color centre;
        Size size;
        bool outline;
    } cases[] = {
        {"idle", [](Button&) {}, art, Same, false},
        {"mouse over it",
         [&](Button&) {
             mouse(SDL_MOUSEMOTION, {400, 350});
         },
         lit, Grown, false},
        {"mouse elsewhere",
         [&](Button&) {
             mouse(SDL_MOUSEMOTION, {900, 650});
         },
         art, Same, false},
        {"mouse down on it",
         [&](Button&) {
             mouse(SDL_MOUSEBUTTONDOWN, {400, 350});
         },
         held, Shrunk, false},
        {"clicked by the mouse, which rests on it",
         [&](Button&) {
             // After the release the pointer still lies on the button, so it looks hovered again.
             // A click leaves no focus outline, which only the keyboard case shows.
             mouse(SDL_MOUSEBUTTONDOWN, {400, 350});
             mouse(SDL_MOUSEBUTTONUP, {400, 350});
         },
         lit, Grown, false},
        {"finger down on it",
         [&](Button&) {
             down(1, {400, 350});
         },
         held, Shrunk, false},
        {"Space holds it",
         [&](Button& b) {
             b.shortcut = ButtonShortcut::Attack;
             keyDown(SDLK_SPACE);
         },
         held, Shrunk, false},
        {"keyboard focus", [&](Button&) { keyDown(SDLK_DOWN); }, lit, Grown, true},
        {"not interactable, mouse over it",
         [&](Button& b) {
             // A button that cannot be used ignores the pointer: it neither lightens nor grows.
             b.interactable = false;
             mouse(SDL_MOUSEMOTION, {400, 350});
         },
         disabled, Same, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Object& o = place(c.state, 300, 300, 200, 100);
        o.addComponent<UIImage>().color = art;
        o.addComponent<FocusGroup>();
        Button& b = o.addComponent<Button>();
        // The button lives through one step before its input arrives, and two more follow before
        // the picture is read.
        t.step();
        c.make(b);
        t.step(2);
        const Color centre = pixel(400, 350);
        EXPECT_TRUE(near(centre, c.centre)) << centre.r << " " << centre.g << " " << centre.b;
        // 200 px wide: grown by 1.04 it passes its edge by 4 px, shrunk by 0.94 it leaves 6.
        EXPECT_EQ(!near(pixel(302, 350), background), c.size != Shrunk);
        // This point lies 2 px outside the resting edge at 300. The grown art, which starts at
        // 296, covers it.
        EXPECT_EQ(!near(pixel(298, 350), background), c.size == Grown || c.outline);
        // On the outline: 2 px off a grown edge (at 298), 4 px thick.
        const Color ring = pixel(400, 298 - 2 - 2);
        // The button is 100 high and grows to 104, so its top edge moves from 300 to 298. The
        // outline then runs from 296 up to 292, and y 294 is its middle.
        EXPECT_EQ(near(ring, FocusGroup{}.highlight), c.outline);
        // Everything a case may have pressed is let go, whichever case it was, so that no key,
        // finger or hover carries over. The mouse button comes up away from the button, at the
        // place where the pointer then rests.
        keyUp(SDLK_SPACE);
        keyUp(SDLK_DOWN);
        up(1, {400, 350});
        mouse(SDL_MOUSEBUTTONUP, {900, 650});
        mouse(SDL_MOUSEMOTION, {900, 650});
        // The next button takes the same place, so this one has to be gone first.
        t->remove(o);
        t.step();
    }
}

}  // namespace
}  // namespace uitest
