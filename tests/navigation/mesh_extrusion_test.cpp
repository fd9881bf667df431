// Blocks extruded from outlines, and the block objects placed for a collider.
#include <gtest/gtest.h>

#include <stdexcept>

#include "navigation/mesh_from_polygon_creator.h"
#include "testkit/expect.h"
#include "testkit/test_engine.h"

namespace navigation {
namespace {

using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

using testkit::expectNear;

// Checks a whole block index by index. Four outline points give front vertices 0 to 3 and back
// vertices 4 to 7, so the back copy of point i is i + 4. Two front, two back and eight wall
// triangles make 36 indexes. The order is compared too, so a harmless reordering of the walls also
// fails here.
TEST(Extrusion, SquareBlockMatchesTheWorkedExample) {
    const Mesh block = MeshFromPolygonCreator::CreateExtrudedMeshFromBaseMesh(
        MeshFromPolygonCreator::CreateBaseMesh({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(block.name, "TempMesh");
    ASSERT_EQ(block.vertices.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(block.vertices[i].z, 0);
        EXPECT_EQ(block.vertices[i + 4], (Vec3{block.vertices[i].x, block.vertices[i].y, 1}));
    }
    // A back triangle is the front one plus 4 with its last two corners swapped: 0, 3, 1 becomes
    // 4, 7, 5 and then 4, 5, 7. The diagonal 1 to 3 is shared by both front triangles and gets no
    // wall.
    const std::vector<int> expected{0, 3, 1, 1, 3, 2,                     // front
                                    4, 5, 7, 5, 6, 7,                     // back, reversed
                                    0, 4, 3, 3, 4, 7, 1, 5, 0, 0, 5, 4,   // walls of (0,3), (1,0)
                                    3, 7, 2, 2, 7, 6, 2, 6, 1, 1, 6, 5};  // walls of (3,2), (2,1)
    EXPECT_EQ(block.triangles, expected);
}

// An outline of n corners gives 2n vertices and 2(n - 2) + 2n = 4n - 4 triangles; the L with 6
// corners gives 12 and 20.
TEST(Extrusion, BlockSizesFollowTheOutline) {
    struct Case {
        std::vector<Vec2> outline;
        size_t vertices, triangles;
    };
    const std::vector<Case> cases{
        {{{0, 0}, {1, 0}, {0, 1}}, 6, 8},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 8, 12},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 12, 20},
    };
    for (const Case& c : cases) {
        const Mesh block = MeshFromPolygonCreator::CreateExtrudedMeshFromBaseMesh(
            MeshFromPolygonCreator::CreateBaseMesh(c.outline));
        EXPECT_EQ(block.vertices.size(), c.vertices) << c.outline.size();
        // The table counts triangles, while the mesh stores three indexes for each.
        EXPECT_EQ(block.triangles.size(), c.triangles * 3) << c.outline.size();
        EXPECT_TRUE(block.valid());
    }
}

class BlockObject : public ::testing::Test {
  protected:
    testkit::TestEngine t;
};

TEST_F(BlockObject, SitsInFrontOfThePlaneWithTheColliderPlacement) {
    auto& parent = t->createObject("Baker");
    // A parent away from the origin shows that the block takes the collider's world position, not
    // one shifted by the parent.
    parent.transform().setPosition({1, 1, 0});
    auto& collider = t->createObject("Wall");
    collider.transform().setPosition({3, 4, 0});
    collider.transform().setRotationZ(30);
    collider.transform().setLocalScale({2, 3, 1});

    auto& block =
        MeshFromPolygonCreator::CreateMesh({{0, 0}, {1, 0}, {1, 1}}, collider.transform(), &parent);
    EXPECT_EQ(block.name(), "Mesh");
    EXPECT_EQ(block.parent(), &parent);
    expectNear(block.transform().position(), {3, 4, -1});
    EXPECT_NEAR(block.transform().rotationZ(), 30, 1e-3f);
    expectNear(block.transform().lossyScale(), {2, 3, 1});
    auto* filter = block.getComponent<platform::MeshFilter>();
    // Stops here if there is no mesh, since the lines below read through it. The outline has three
    // points, so vertices[3] is the back copy of the first one.
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_EQ(filter->mesh->name, "TempMesh");
    EXPECT_NE(block.getComponent<platform::MeshRenderer>(), nullptr);
    // Local depth 0 to 1 spans world z from -1 to 0; outline points stay in the local frame.
    expectNear(block.transform().transformPoint(filter->mesh->vertices[3]), {3, 4, 0});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to about
    // (1.73, 1) and ends near (4.73, 5).
    const Vec3 corner = block.transform().transformPoint({1, 0, 0});
    expectNear(corner, {3 + 2 * std::cos(30 * platform::kDegToRad),
                        4 + 2 * std::sin(30 * platform::kDegToRad), -1});
}

TEST_F(BlockObject, BadOutlineCreatesNothing) {
    auto& collider = t->createObject("Wall");
    // Counted after the wall is made, so a half-built block left behind by the throw would show as
    // one extra object.
    const size_t before = t->objectCount();
    EXPECT_THROW(
        MeshFromPolygonCreator::CreateMesh({{0, 0}, {1, 0}}, collider.transform(), nullptr),
        std::invalid_argument);
    EXPECT_EQ(t->objectCount(), before);
}

}  // namespace
}  // namespace navigation
