// Baking the walkable surface: holes where obstacles stand, and a mesh that follows the scene.
#include <cmath>

#include "nav_fixture.h"
#include "platform/navmesh/nav_area.h"
#include "platform/navmesh/nav_mesh_modifier.h"

namespace navtest {
namespace {

class Bake : public NavFixture {};

TEST_F(Bake, ObstacleLeavesAHoleThatPathsGoAround) {
    auto& surface = makeGround();
    makeBlock({0, 0}, {2, 4}, &surface.object());
    t.step();
    ASSERT_TRUE(world.hasMesh());
    // The block spans x -1 to 1 and y -2 to 2. The probes take its centre, a point just inside a
    // corner, and one 0.6 above its top edge.
    EXPECT_TRUE(meshCovers({-3, 0}));
    EXPECT_FALSE(meshCovers({0, 0}));
    EXPECT_FALSE(meshCovers({0.9f, 1.9f}));
    EXPECT_TRUE(meshCovers({0, 2.6f})) << "the gap above the block stays walkable";

    const auto snapped = world.samplePosition({0.5f, 0.5f, 0}, 2);
    ASSERT_TRUE(snapped);
    EXPECT_GE(snapped->x, 1.1f) << "the nearest walkable point keeps the agent radius clear";

    const auto path = world.findPath({-3, 0, 0}, {3, 0, 0});
    // A straight path would have two points. Going around the block needs at least one corner
    // between them.
    ASSERT_GE(path.size(), 3u);
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += platform::distance(path[i - 1], path[i]);
    // The straight line is 6 long. Even hugging the block's corners takes about 7.7 (2.83 + 2 +
    // 2.83), so 6.5 tells a detour from a cut through.
    EXPECT_GT(length, 6.5f);
    EXPECT_NEAR(path.back().x, 3, 1e-3f);
}

TEST_F(Bake, NotWalkableModifierAndDisabledRenderer) {
    auto& surface = makeGround();
    // A flat patch on the ground marked not walkable cuts a hole as a block does.
    Object& patch = t->createObject("Patch", &surface.object());
    auto mesh = std::make_shared<platform::Mesh>();
    // A flat square from (2,-1) to (4,1), made of two triangles that share the diagonal from
    // corner 0 to corner 2. The probe at (3,0) is its centre.
    mesh->vertices = {{2, -1, 0}, {4, -1, 0}, {4, 1, 0}, {2, 1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    patch.addComponent<platform::MeshFilter>().mesh = mesh;
    auto& modifier = patch.addComponent<platform::NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = platform::kNotWalkableArea;
    // A block whose renderer is off is not part of the bake.
    Object& hidden = makeBlock({-3, 0}, {1, 1}, &surface.object());
    // The block stands right over the probe at (-3,0), so that point stays walkable only if the
    // bake leaves the block out.
    hidden.getComponent<platform::MeshRenderer>()->setEnabled(false);
    t.step();
    EXPECT_FALSE(meshCovers({3, 0}));
    EXPECT_TRUE(meshCovers({-3, 0}));
}

TEST_F(Bake, NothingWalkableIsAnError) {
    auto& surface = makeGround();
    // The modifier sits on the ground itself, so no walkable area is left. The result is no mesh
    // and a logged error, not an empty mesh.
    auto& modifier = surface.object().addComponent<platform::NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = platform::kNotWalkableArea;
    t.step();
    EXPECT_FALSE(world.hasMesh());
    EXPECT_TRUE(t.log().contains(platform::LogLevel::Error, "nothing walkable"));
}

TEST_F(Bake, EachSceneLoadBakesItsOwnLayout) {
    // Makes a scene builder that is kept and run later by loadScene(). blockX is captured by value
    // because the parameter is gone by the time the builder runs.
    auto scene = [this](float blockX) {
        return [this, blockX](platform::Engine&) {
            auto& surface = makeGround();
            makeBlock({blockX, 0}, {2, 2}, &surface.object());
        };
    };
    t->scenes().set(0, "left", scene(-2));
    t->scenes().set(1, "right", scene(2));
    t->loadScene(0);
    t.step();
    EXPECT_FALSE(meshCovers({-2, 0}));
    EXPECT_TRUE(meshCovers({2, 0}));
    // The two layouts mirror each other, so the checks swap: the first scene's hole must be gone
    // as well as the new one cut.
    t->loadScene(1);
    t.step();
    EXPECT_TRUE(meshCovers({-2, 0}));
    EXPECT_FALSE(meshCovers({2, 0}));
    // One bake for each load.
    EXPECT_EQ(world.bakeStats().bakes, 2);
}

TEST_F(Bake, DisablingTheSurfaceDropsTheMesh) {
    auto& surface = makeGround();
    t.step();
    ASSERT_TRUE(world.hasMesh());
    surface.setEnabled(false);
    // The mesh is checked after a step, which gives the world a frame to notice the disabled
    // surface.
    t.step();
    EXPECT_FALSE(world.hasMesh());
    // Without a mesh the queries still answer, with no point and an empty path, so callers have to
    // check for both.
    EXPECT_FALSE(world.samplePosition({0, 0, 0}, 1));
    EXPECT_TRUE(world.findPath({-1, 0, 0}, {1, 0, 0}).empty());
}

}  // namespace
}  // namespace navtest
