// Unit shapes for the navigation bake: sizes, closed outward-facing surfaces, components.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Checks the two unit shapes from the raw geometry up. The parameterized test builds a mesh
// through each row's maker, then derives bounds, face direction and volume from its vertices and
// indices, with nothing drawn. The object test then looks at the components that carry such a mesh
// and at what a copy shares. The last test feeds hand-made index lists to valid(), the check the
// geometry test relies on before it indexes any vertex.
struct Shape {
    const char* name;
    std::shared_ptr<Mesh> (*make)();
    Vec3 halfExtent;
};

class ShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ShapeTest, SizeAndOutwardWinding) {
    auto m = GetParam().make();
    ASSERT_TRUE(m->valid());
    EXPECT_EQ(m->name, GetParam().name);
    // Inverted bounds, so the first vertex replaces both ends whatever its sign.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (Vec3 v : m->vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    const Vec3 h = GetParam().halfExtent;
    EXPECT_NEAR(hi.x, h.x, 1e-5f);
    EXPECT_NEAR(-lo.x, h.x, 1e-5f);
    EXPECT_NEAR(hi.y, h.y, 1e-5f);
    EXPECT_NEAR(-lo.y, h.y, 1e-5f);
    EXPECT_NEAR(hi.z, h.z, 1e-5f);
    // A convex shape around the origin: every triangle's normal points away from the centre,
    // and the signed volume (divergence theorem) is positive and right.
    float volume = 0;
    for (size_t i = 0; i < m->triangles.size(); i += 3) {
        Vec3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]],
             c = m->vertices[m->triangles[i + 2]];
        // The cross product's direction follows the vertex order, so swapping two corners flips
        // it. For (1,0,0), (0,1,0), (0,0,1) it is (1,1,1), and its dot with the centroid is 1:
        // outward.
        Vec3 n = cross(b - a, c - a);
        EXPECT_GT(dot(n, (a + b + c) / 3), 0) << "triangle " << i / 3 << " faces inward";
        // Signed volume of the tetrahedron from the origin to this triangle; the three points
        // above give 1/6.
        volume += dot(a, cross(b, c)) / 6;
    }
    // The 20-gon of radius 0.5 has area 20 * 0.5 * 0.25 * sin(18°) = 0.7725, times height 2 gives
    // 1.545. A round cylinder would be 1.571, well outside the tolerance.
    const float expected =
        std::string(GetParam().name) == "Cube"
            ? 1.0f
            : 2.0f * 20 * 0.5f * 0.25f * std::sin(6.2831853f / 20);  // 20-sided prism
    EXPECT_NEAR(volume, expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest,
                         ::testing::Values(Shape{"Cube", &Shapes::cubeMesh, {0.5f, 0.5f, 0.5f}},
                                           Shape{
                                               "Cylinder", &Shapes::cylinderMesh, {0.5f, 1, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeObjectTest, CreatedShapesCarryFilterAndRenderer) {
    testkit::TestEngine t;
    Object& cube = Shapes::createCube(t.engine());
    Object& cyl = Shapes::createCylinder(t.engine());
    ASSERT_NE(cube.getComponent<MeshFilter>(), nullptr);
    // Six faces with four corners of their own make 24 vertices; two triangles a face make 36
    // indices.
    EXPECT_EQ(cube.getComponent<MeshFilter>()->mesh->vertices.size(), 24u);
    EXPECT_EQ(cube.getComponent<MeshFilter>()->mesh->triangles.size(), 36u);
    EXPECT_NE(cube.getComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(cyl.getComponent<MeshFilter>()->mesh->name, "Cylinder");
    EXPECT_EQ(Shapes::meshNamed("Sphere"), nullptr);
    // Copies share the mesh; the renderer's colour is copied.
    cube.getComponent<MeshRenderer>()->color = {1, 0, 0, 1};
    Object& copy = t->instantiate(cube);
    // Compares pointers, so an equal but separate mesh would fail.
    EXPECT_EQ(copy.getComponent<MeshFilter>()->mesh, cube.getComponent<MeshFilter>()->mesh);
    EXPECT_EQ(copy.getComponent<MeshRenderer>()->color, (Color{1, 0, 0, 1}));
    t.step();  // drawing without a render module is no error
}

TEST(MeshTest, BrokenTriangleListsAreInvalid) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.triangles = {0, 1, 2};
    EXPECT_TRUE(m.valid());
    // The index count must be a multiple of three.
    m.triangles = {0, 1};
    EXPECT_FALSE(m.valid());
    // Index 3 is one past the last of three vertices.
    m.triangles = {0, 1, 3};
    EXPECT_FALSE(m.valid());
    m.triangles = {0, -1, 2};
    EXPECT_FALSE(m.valid());
}

}  // namespace
