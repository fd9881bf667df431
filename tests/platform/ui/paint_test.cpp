#include <gtest/gtest.h>

#include "platform/render/render_module.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class PaintTest : public UiTest {
  protected:
    PaintTest() {
        RenderOptions options;
        options.headless = true;
        std::string error;
        auto module = RenderModule::create(options, error);
        EXPECT_TRUE(module) << error;
        if (module) render = &t->addModule(std::move(module));
    }
    Color pixel(int x, int y) {
        Image shot = render->capture();
        return unpackRgba(shot.pixels.at(size_t(y) * shot.width + x));
    }
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    }
    RenderModule* render = nullptr;
};

TEST_F(PaintTest, PanelsAndPartlyFilledBarsAreDrawnOverTheWorld) {
    ASSERT_TRUE(render);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    place("Panel", 0, 0, 200, 100).addComponent<UIImage>().color = red;
    auto& bar = place("Bar", 0, 200, 200, 50).addComponent<UIImage>();
    bar.color = green;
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
    float textWidth = render->canvas().measureText("15", price.fontSize).x;
    float left = 150 - (textWidth + price.iconSpacing + price.fontSize) * 0.5f;
    float iconX = left + textWidth + price.iconSpacing;
    EXPECT_TRUE(near(pixel(int(iconX + price.fontSize * 0.5f), 420), gold));
    EXPECT_FALSE(near(pixel(int(iconX - price.iconSpacing - 2), 420), gold));
}

}  // namespace
}  // namespace uitest
