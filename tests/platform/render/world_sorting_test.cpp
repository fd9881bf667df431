// The world pass: sorting layers, orders, creation order, switched-off renderers.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {
// Settles which sprite is in front by stacking two coloured squares at the origin and reading the
// middle pixel. add() creates them in call order, which matters for ties, and centre() steps the
// engine before capturing, so changes made just before it are already visible. Other tests use the
// drawn count to see which renderers took part. The last one places a camera and checks position
// and size to the pixel.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Case {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool expectA;  // A (created first) shows on top
};

// The parameter comes in through a second base, so the same fixture serves the table and the plain
// tests. Only the table test may call GetParam().
class WorldSortingTest : public RenderTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Sets no position, so all sprites added this way cover each other.
    SpriteRenderer& add(const char* name, Color c, const char* layer, int order) {
        Object& o = t->createObject(name);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite.ptr = solid(c);
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }
    Rgb centre() {
        t.step();
        Image img = render.capture();
        // The middle of the fixture's 1280 by 720 window, where the world origin appears without a
        // camera.
        return at(img, 640, 360);
    }
};

TEST_P(WorldSortingTest, FrontSpriteCoversTheCentre) {
    const Case& c = GetParam();
    add("A", kRed, c.layerA, c.orderA);
    add("B", kBlue, c.layerB, c.orderB);
    EXPECT_EQ(centre(), c.expectA ? rgb(kRed) : rgb(kBlue));
}

// The layer is compared first, then the order, then creation. -100 in Foreground therefore beats
// 100 in Default, and with both at 3 the later B covers A. An unknown layer sorts as Default, so
// there its order 1 wins over 0.
INSTANTIATE_TEST_SUITE_P(
    Orders, WorldSortingTest,
    ::testing::Values(Case{"HigherOrderWins", "Default", 1, "Default", 0, true},
                      Case{"NegativeOrderBehind", "Default", -5, "Default", -4, false},
                      Case{"TieGoesToLaterCreated", "Default", 3, "Default", 3, false},
                      Case{"LayerBeatsOrder", "Foreground", -100, "Default", 100, true},
                      Case{"BackgroundBehindGround", "Background", 9, "Ground", 0, false},
                      Case{"EffectsOverDefault", "Effects", 0, "Default", 50, true},
                      Case{"UnknownLayerIsDefault", "Bogus", 1, "Default", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldSortingTest, UnknownLayerIsLoggedOnce) {
    add("A", kRed, "Bogus", 0);
    add("B", kRed, "Bogus", 0);
    t.step(3);
    // Two renderers over three steps meet the unknown name, yet one message is expected.
    EXPECT_EQ(t.log().count("unknown sorting layer \"Bogus\""), 1);
}

TEST_F(WorldSortingTest, SwitchedOffRenderersAreNotDrawn) {
    add("Back", kRed, "Default", 0);
    auto& front = add("Front", kBlue, "Default", 1);
    // Switches off the component alone; further down the whole object is made inactive, which must
    // hide the sprite as well.
    front.setEnabled(false);
    EXPECT_EQ(centre(), rgb(kRed));
    front.setEnabled(true);
    EXPECT_EQ(centre(), rgb(kBlue));
    front.object().setActive(false);
    EXPECT_EQ(centre(), rgb(kRed));
    t->remove(front.object());
    t.step();
    // Only "Back" is left. The count belongs to the last drawn frame, hence the step after the
    // removal.
    EXPECT_EQ(render.lastDrawnCount(), 1u);
}

TEST_F(WorldSortingTest, RenderersMadeBeforeTheModuleAreFound) {
    // A separate engine, because the fixture's own already has its render module before any object
    // exists.
    testkit::TestEngine late;
    Object& o = late->createObject("Early");
    o.addComponent<SpriteRenderer>().sprite.ptr = solid(kBlue);
    auto& m = addRender(late.engine());
    late.step();
    EXPECT_EQ(m.lastDrawnCount(), 1u);
    EXPECT_EQ(at(m.capture(), 640, 360), rgb(kBlue));
}

TEST_F(WorldSortingTest, SpriteSitsOnItsPivotAtTheCameraScale) {
    // A 16 px sprite is one world unit: 60 logical pixels with orthographicSize 6.
    Object& cam = t->createObject("Camera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({10, 0, 0});
    auto& r = add("S", kRed, "Default", 0);
    r.transform().setPosition({11, 1, 0});
    t.step();
    Image img = render.capture();
    const Vec2 c = render.worldToScreen({11, 1});
    // One unit right of the camera: 640 + 60 = 700. One unit up: 360 - 60 = 300, as screen y grows
    // downwards.
    EXPECT_FLOAT_EQ(c.x, 700);
    EXPECT_FLOAT_EQ(c.y, 300);
    // The sprite is 60 pixels wide around its pivot and reaches 30 each way, so 29 is still inside
    // and 31 outside.
    EXPECT_EQ(at(img, 700 - 29, 300 - 29), rgb(kRed));
    EXPECT_EQ(at(img, 700 + 29, 300 + 29), rgb(kRed));
    EXPECT_NE(at(img, 700 + 31, 300), rgb(kRed));
    EXPECT_NE(at(img, 700, 300 - 31), rgb(kRed));
}

}  // namespace
