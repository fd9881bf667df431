// The whole bake: 2D colliders become blocks, the blocks cut holes in the mesh, and the
// blocks are gone afterwards.
#include <gtest/gtest.h>

#include "navigation/surface_2d_baker.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "testkit/test_engine.h"

namespace navigation {
namespace {

using platform::Object;
using platform::Vec2;

// Runs the baker and the surface in one engine, then probes the finished mesh at chosen points.
// The crate covers x -3 to -1 and y -1 to 1; the pillar is a disc of radius 1 about (3, 1). The
// probe points below are worked out from these numbers, so moving either obstacle means
// recalculating them.
class ColliderBake : public ::testing::Test {
  protected:
    ColliderBake() : world(platform::NavigationWorld::install(t.engine())) {
        Object& ground = t->createObject("Ground");
        surface = &ground.addComponent<platform::NavigationSurface>();
        surface->size = {12, 8};
        baker = &ground.addComponent<Surface2DBaker>();
        Object& level = t->createObject("Level");
        baker->ObjectsContainingObstacles = Surface2DBaker::ObjectList{&level};

        Object& crate = t->createObject("Crate", &level);
        crate.transform().setPosition({-2, 0, 0});
        crate.addComponent<platform::BoxCollider2D>().size = {2, 2};
        Object& pillar = t->createObject("Pillar", &level);
        pillar.transform().setPosition({3, 1, 0});
        pillar.addComponent<platform::CircleCollider2D>().radius = 1;
    }
    bool walkable(Vec2 p) {
        // The small search distance keeps a point inside a hole from snapping to the mesh beyond
        // its edge.
        const auto q = world.samplePosition({p.x, p.y, 0}, 0.05f);
        return q.has_value();
    }

    // Declared before world, because members are initialised in this order and world is made from
    // t.engine().
    testkit::TestEngine t{0.02f};
    platform::NavigationWorld& world;
    platform::NavigationSurface* surface = nullptr;
    Surface2DBaker* baker = nullptr;
};

TEST_F(ColliderBake, CollidersCutHolesAndTheirBlocksAreRemoved) {
    t.step();
    ASSERT_TRUE(world.hasMesh());
    EXPECT_FALSE(walkable({-2, 0}));
    // Lies 0.1 inside both edges at the crate's corner (-1, 1), twice the search distance.
    EXPECT_FALSE(walkable({-1.1f, 0.9f}));
    EXPECT_FALSE(walkable({3, 1}));
    EXPECT_FALSE(walkable({3.9f, 1}));
    EXPECT_TRUE(walkable({0.5f, 0}));
    EXPECT_TRUE(walkable({-4.5f, -3}));
    EXPECT_TRUE(surface->object().children().empty()) << "the obstacle blocks are removed";
    EXPECT_FALSE(baker->enabled());

    const auto path = world.findPath({-5, 0, 0}, {1, 0, 0});
    // The straight line along y = 0 runs through the crate, so at least one corner must join the
    // two end points.
    ASSERT_GE(path.size(), 3u) << "the path bends around the crate";
}

TEST_F(ColliderBake, BrokenObstacleIsLoggedAndTheRestIsBaked) {
    baker->ObjectsContainingObstacles.reset();
    t.step();
    EXPECT_TRUE(t.log().contains(platform::LogLevel::Error, "ObjectsContainingObstacles"));
    ASSERT_TRUE(world.hasMesh());
    // This is the crate's centre, a hole in the other test.
    EXPECT_TRUE(walkable({-2, 0})) << "without obstacles the ground is whole";
}

}  // namespace
}  // namespace navigation
