/*
 * Gives render tests an engine that draws without a window, and the means to check what it drew. A
 * test adds objects, steps the engine, captures an image and compares at() of a pixel with rgb()
 * of the expected colour.
 */
#pragma once
// A headless engine with the render and animation modules, and pixel helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/asset_store.h"
#include "platform/core/engine.h"
#include "platform/render/animation_module.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite.h"
#include "testkit/test_engine.h"

namespace rendertest {

// At the default size one logical pixel is one window pixel, so tests can use logical positions as
// image positions.
inline platform::RenderModule& addRender(platform::Engine& e, int w = 1280, int h = 720) {
    std::string error;
    auto m = platform::RenderModule::create({.headless = true, .windowWidth = w, .windowHeight = h},
                                            error);
    EXPECT_TRUE(m) << error;
    return e.addModule(std::move(m));
}

class RenderTest : public ::testing::Test {
  protected:
    // Must stay the first member: the two references below are initialised from it, in declaration
    // order.
    testkit::TestEngine t;
    platform::RenderModule& render = addRender(t.engine());
    platform::AnimationModule& animation =
        t->addModule(std::make_unique<platform::AnimationModule>());

    RenderTest() {
        t->assets().setRoot(QUIVER_ASSETS);
        platform::addRenderLoaders(t->assets());
    }
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}
// Rows are stored top to bottom, packed as 0xRRGGBBAA; alpha is dropped. 0x00ff00ff reads as
// rgb(0,255,0).
inline Rgb at(const platform::Image& img, int x, int y) {
    const std::uint32_t v = img.pixels.at(static_cast<size_t>(y) * img.width + x);
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff),
            static_cast<int>((v >> 8) & 0xff)};
}
// Adding a half rounds to nearest: 0.85 becomes 217.25 and so 217, where cutting off 216.75 would
// give 216.
inline Rgb rgb(platform::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}
/// A solid square sprite, `pixels` image pixels a side (16 per world unit).
inline std::shared_ptr<const platform::Sprite> solid(platform::Color c, int pixels = 16) {
    return platform::makeSprite(platform::makeSolidImage(pixels, pixels, c, "solid"));
}

}  // namespace rendertest
