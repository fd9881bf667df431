// The debug view draws the walkable mesh (not its holes) and the agents' paths.
#include "nav_fixture.h"
#include "platform/navmesh/nav_debug_view.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"

namespace navtest {
namespace {

// Adds the top three bytes of the packed pixel, giving 0 to 765; the lowest byte is left out. The
// logical position is truncated and used directly as a pixel index, and at() throws if that index
// falls outside the image.
int brightness(const platform::Image& img, platform::Vec2 logical) {
    const auto x = static_cast<size_t>(logical.x), y = static_cast<size_t>(logical.y);
    const std::uint32_t v = img.pixels.at(y * img.width + x);
    return static_cast<int>((v >> 24) + ((v >> 16) & 0xff) + ((v >> 8) & 0xff));
}

TEST_F(NavFixture, DebugViewDrawsMeshAndPaths) {
    std::string error;
    auto module = platform::RenderModule::create({.headless = true}, error);
    ASSERT_TRUE(module) << error;
    platform::RenderModule& render = t->addModule(std::move(module));
    t->createObject("Camera").addComponent<platform::Camera>();
    auto& surface = makeGround();
    // Painted black and parented to the surface, the block covers x and y from -1 to 1. The point
    // (-3, 0) compared below is on the ground but clear of it.
    makeBlock({0, 0}, {2, 2}, &surface.object()).getComponent<platform::MeshRenderer>()->color = {
        0, 0, 0, 1};
    platform::showNavDebugView(t.engine());
    t.step();
    platform::Image shot = render.capture();
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_GT(brightness(shot, render.worldToScreen({-3, 0})),
              brightness(shot, render.worldToScreen({0, 0})) + 60);

    Object& o = t->createObject("Agent");
    o.transform().setPosition({-3, 0.5f, 0});
    auto& agent = o.addComponent<platform::NavMeshAgent>();
    agent.radius = 0.2f;
    agent.setDestination({3, 0.5f, 0});
    t.step(2);
    // The straight line from x = -3 to x = 3 runs through the block, so a valid path needs at
    // least one corner between its two ends.
    ASSERT_EQ(world.agentPaths().size(), 1u);
    EXPECT_GE(world.agentPaths()[0].size(), 3u) << "position and corners around the block";
}

}  // namespace
}  // namespace navtest
