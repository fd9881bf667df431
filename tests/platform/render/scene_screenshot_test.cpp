// A small level drawn headless and saved as a PNG: ground, figures, pickups, a tether, a
// burst, a cube; overlapping squares in sorted order; a health bar; English and Russian text.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace platform;
using namespace rendertest;

namespace {
// Draws one busy scene and judges it by a few chosen pixels instead of a stored reference picture.
// build() fills the world and registers a screen layer, the engine steps, and capture() supplies
// the image that the checks read. The same scene is also saved as a PNG and loaded again to check
// its size. The second test needs only one sprite, captured before and after its flash is set.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 0.85f, 0, 1};

class SceneScreenshotTest : public RenderTest {
  protected:
    // The name serves both as the object's name and as the asset to load. A failed load is
    // reported without ending the test, so one run lists every missing sprite. The returned
    // renderer lets callers adjust it further.
    SpriteRenderer& sprite(const char* name, Vec2 at, const char* layer = "Default",
                           int order = 0) {
        Object& o = t->createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        auto& r = o.addComponent<SpriteRenderer>();
        r.sortingLayer = layer;
        r.sortingOrder = order;
        std::string error;
        r.sprite.ptr = t->assets().get<Sprite>(name, error);
        EXPECT_TRUE(r.sprite) << error;
        return r;
    }
    // Without a size, solid() makes 16 image pixels, so each square is one world unit wide and
    // reaches half a unit from its position.
    SpriteRenderer& square(Color c, Vec2 at, const char* layer, int order) {
        Object& o = t->createObject("Square");
        o.transform().setPosition({at.x, at.y, 0});
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite.ptr = solid(c);
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }
    void build() {
        Object& cam = t->createObject("Camera");
        cam.addComponent<Camera>().backgroundColor = {0.2f, 0.15f, 0.1f, 1};
        // 22 by 12 tiles, one per world unit. The default camera shows about 21.3 by 12 units, so
        // the ground fills the whole view.
        for (int y = -6; y < 6; ++y)
            for (int x = -11; x < 11; ++x) {
                // Both factors are odd, so the lowest bit depends only on whether x and y are odd:
                // neighbouring tiles alternate between ground_0 and ground_1 like a chessboard.
                // For x = -1, y = 0 the bit is 1. The result is the same in every run.
                const std::string tile =
                    "sand/ground_" + std::to_string(((x * 73856093) ^ (y * 19349663)) & 1);
                sprite(tile.c_str(), {x + 0.5f, y + 0.5f}, "Background");
            }
        sprite("sand/pillar", {-6, 2});
        sprite("sand/rock", {5, 3});
        sprite("sand/cactus", {-3, 4});
        // Order 5 puts the hero in front of the other sprites in the Default layer, which keep
        // order 0.
        auto& hero = sprite("hero/idle", {0, 0}, "Default", 5);
        hero.object().addComponent<Animator>().controller.ptr =
            t->assets().get<AnimatorController>("hero");
        sprite("enemies_sand/scorpion_walk", {3, -1}).flipX = true;
        sprite("enemies_sand/snake_walk", {4.5f, 1});
        sprite("mummy/mummy_walk", {-4, -2});
        sprite("ally/fire_idle", {-1.5f, -1.2f});
        sprite("pickups/coin1", {1, -3});
        sprite("pickups/coin2", {2, -3});
        sprite("pickups/coin4", {3, -3});
        sprite("pickups/heart", {4, -3});
        sprite("hazards/spikes_out", {-2, -4}, "Ground");
        sprite("portal/open", {0, 4.5f}, "Ground");
        sprite("sand_giant/idle", {7.5f, -2.5f});
        Object& tether = t->createObject("Tether");
        auto& line = tether.addComponent<LineRenderer>();
        // Both ends lie 0.4 above a figure's position: the hero at (0, 0) and the ally at (-1.5,
        // -1.2).
        line.positions = {{0, 0.4f, 0}, {-1.5f, -0.8f, 0}};
        line.color = {1, 0.6f, 0.2f, 0.9f};
        line.width = 0.08f;
        Object& burst = t->createObject("Burst");
        // Same spot as the scorpion; the Effects layer sorts the burst in front of it.
        burst.transform().setPosition({3, -1, 0});
        burst.addComponent<ParticleBurst>().sortingLayer = "Effects";
        Object& cube = Shapes::createCube(t.engine());
        cube.transform().setPosition({-8, -4, 0});
        cube.getComponent<MeshRenderer>()->color = {0.3f, 0.5f, 0.9f, 0.6f};
        // Three squares on a staircase: red behind green (orders), blue in the Foreground layer
        // despite its low order. Created in reverse so creation order can't explain the result.
        square(kBlue, {-7.5f, 4.5f}, "Foreground", -100);
        square(kGreen, {-8, 4}, "Default", 2);
        square(kRed, {-8.5f, 3.5f}, "Default", 1);
        // Runs when the frame is drawn, after build() has returned, which is why it captures the
        // fixture and not locals. Coordinates are logical pixels with y growing downwards.
        render.addScreenLayer(10, [this](Canvas& c) {
            c.fillRect({20, 20, 300, 28}, {0.1f, 0.1f, 0.1f, 1});
            // Inset by 4 pixels on each side of the dark 300 by 28 frame: 300 - 8 = 292 and 28 - 8
            // = 20.
            c.drawSprite(*white, {24, 24, 292, 20}, kYellow, 0.6f);
            // With right alignment x is where the text ends, 20 pixels short of the 1280 wide
            // view.
            c.drawText("Score: 42", {1260, 20}, 32, {1, 1, 1, 1}, TextAlign::Right);
            c.drawText("Привет", {1260, 60}, 32, {1, 1, 1, 1}, TextAlign::Right);
        });
    }
    // Read by the screen layer at draw time, so it has to be a member and not a local of build().
    // Being white, it takes on the tint colour unchanged.
    std::shared_ptr<const Sprite> white = solid({1, 1, 1, 1}, 4);
};

TEST_F(SceneScreenshotTest, ShowsSortedSpritesAFilledBarAndText) {
    build();
    t.step(3);
    const std::string png = std::string(QUIVER_TEST_OUTPUT) + "/render_scene.png";
    // Fatal on failure, because the end of the test loads this file.
    ASSERT_TRUE(render.screenshot(png));
    Image img = render.capture();

    // The staircase: each overlap shows the square sorted in front.
    auto px = [&](Vec2 world) {
        // The result is in logical pixels; it can index the image directly because the fixture's
        // window is 1280 by 720.
        Vec2 s = render.worldToScreen(world);
        return at(img, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_EQ(px({-8.9f, 3.1f}), rgb(kRed));    // red alone
    // Red spans x -9 to -8 and y 3 to 4, green x -8.5 to -7.5 and y 3.5 to 4.5, so this point lies
    // in both.
    EXPECT_EQ(px({-8.3f, 3.7f}), rgb(kGreen));  // red and green: green's order is higher
    EXPECT_EQ(px({-7.8f, 4.2f}), rgb(kBlue));   // green and blue: the Foreground layer wins
    EXPECT_EQ(px({-7.1f, 4.9f}), rgb(kBlue));

    // The bar: 60% of 292 px filled from the left.
    EXPECT_EQ(at(img, 30, 34), rgb(kYellow));
    // 0.6 * 292 = 175.2, so the fill ends between offsets 170 and 180. Past it the frame shows:
    // 0.1 * 255 rounds to 26.
    EXPECT_EQ(at(img, 24 + 170, 34), rgb(kYellow));
    EXPECT_EQ(at(img, 24 + 180, 34), (Rgb{26, 26, 26}));

    // Both lines of text put light pixels right-aligned at the edge.
    auto light = [&](int x0, int y0, int w, int h) {
        // Counts near-white pixels. All three channels must be high, so the yellow bar would not
        // count.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (at(img, x, y).r > 200 && at(img, x, y).g > 200 && at(img, x, y).b > 200) ++n;
        return n;
    };
    // The measured width sets where the scan starts. Text that began at x = 1260 instead of ending
    // there would miss the scanned area.
    const float russian = render.canvas().measureText("Привет", 32).x;
    EXPECT_GT(light(1260 - static_cast<int>(russian), 60, static_cast<int>(russian), 36), 150);
    EXPECT_GT(light(1100, 20, 160, 36), 150);

    // The PNG holds the same frame.
    SDL_Surface* back = IMG_Load(png.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 1280);
    EXPECT_EQ(back->h, 720);
    SDL_FreeSurface(back);
}

TEST_F(SceneScreenshotTest, HitFlashWhitensTheShapeOnly) {
    // No animator is attached, so the picture stays the same frame and only the flash can change
    // it.
    auto& hero = sprite("hero/idle_0", {0, 0});
    t.step();
    Image before = render.capture();
    hero.flash = 1;
    t.step();
    Image after = render.capture();
    const Vec2 body = render.worldToScreen({-0.1f, 0.45f});  // on the teal cloak
    const Vec2 outside = render.worldToScreen({0, 2});
    // Without this check, a spot that was white from the start would pass the next one.
    EXPECT_NE(at(before, int(body.x), int(body.y)), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(after, int(body.x), int(body.y)), (Rgb{255, 255, 255}));
    // Compared with the earlier capture, so the test does not depend on what the background looks
    // like.
    EXPECT_EQ(at(after, int(outside.x), int(outside.y)),
              at(before, int(outside.x), int(outside.y)));
}

}  // namespace
