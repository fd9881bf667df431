#pragma once
// A headless engine with the navigation world and a walkable rectangle to put obstacles on.
#include <gtest/gtest.h>

#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/render/mesh.h"
#include "testkit/test_engine.h"

namespace navtest {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

class NavFixture : public ::testing::Test {
  protected:
    NavFixture() : world(platform::NavigationWorld::install(t.engine())) {}

    /// A 10 x 6 ground centred on the origin.
    platform::NavigationSurface& makeGround(Vec2 size = {10, 6}) {
        Object& ground = t->createObject("Ground");
        auto& surface = ground.addComponent<platform::NavigationSurface>();
        surface.size = size;
        return surface;
    }
    /// An obstacle block like the baker's: a cube from z = -1 to 0.
    Object& makeBlock(Vec2 center, Vec2 size, Object* parent) {
        Object& cube = platform::Shapes::createCube(t.engine());
        cube.transform().setLocalScale({size.x, size.y, 1});
        cube.transform().setPosition({center.x, center.y, -0.5f});
        cube.setParent(parent, true);
        return cube;
    }
    bool meshCovers(Vec2 p) const {
        for (const auto& tri : world.meshTriangles()) {
            auto side = [&](Vec2 a, Vec2 b) {
                return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            };
            const float s0 = side(tri[0], tri[1]), s1 = side(tri[1], tri[2]),
                        s2 = side(tri[2], tri[0]);
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
        return false;
    }

    testkit::TestEngine t{0.02f};
    platform::NavigationWorld& world;
};

}  // namespace navtest
