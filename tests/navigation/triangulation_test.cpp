// Ear clipping and the geometry tests it is built from.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "navigation/collections_helper.h"
#include "navigation/geometry_helper.h"
#include "navigation/mesh_from_polygon_creator.h"
#include "navigation/triangulator.h"
#include "platform/core/log.h"

namespace navigation {
namespace {

using platform::Vec2;

// Turns points into the vertex list that the triangulator works on. Each point gets its own
// vertex, so tests can compare corners by pointer even where positions are equal. The neighbour
// links are not set here; a test that calls the ear check directly must set them first.
VertexList ring(const std::vector<Vec2>& points) {
    VertexList out;
    for (Vec2 p : points) out.push_back(std::make_shared<Vertex>(platform::Vec3(p)));
    return out;
}

// Positive for counter-clockwise, negative for clockwise and zero for points on a line: (0, 0),
// (1, 0), (0, 1) gives 0.5. The triangulator's output is clockwise, so the tests below expect
// negative values.
float signedArea(Vec2 a, Vec2 b, Vec2 c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

float signedArea(const Triangle& t) {
    return signedArea(t.Vertex1->GetPos2D(), t.Vertex2->GetPos2D(), t.Vertex3->GetPos2D());
}

// In C++ -1 % 5 is -1, so a bare remainder would not do for the step back from index 0. A full
// turn back, -5 with size 5, must give 0 and not 5.
TEST(WrapIndex, WrapsAtBothEnds) {
    struct Case {
        int index, size, expected;
    };
    for (Case c : {Case{-1, 5, 4}, Case{5, 5, 0}, Case{2, 5, 2}, Case{-5, 5, 0}, Case{0, 1, 0}})
        EXPECT_EQ(CollectionsHelper::WrapIndex(c.index, c.size), c.expected)
            << c.index << " " << c.size;
}

// Points on a line, or all equal, count as clockwise. The whole-polygon check decides the other
// way when its area is zero.
TEST(GeometryHelper, TriangleOrientation) {
    struct Case {
        Vec2 a, b, c;
        bool clockwise;
    };
    for (Case c : {Case{{0, 0}, {1, 0}, {0, 1}, false}, Case{{0, 0}, {0, 1}, {1, 0}, true},
                   Case{{0, 0}, {1, 1}, {2, 2}, true}, Case{{0, 0}, {0, 0}, {0, 0}, true}})
        EXPECT_EQ(GeometryHelper::TriangleOrientedClockwise(c.a, c.b, c.c), c.clockwise)
            << c.b.x << "," << c.b.y;
}

TEST(GeometryHelper, PointInsideTriangleIsStrict) {
    const Vec2 a{0, 0}, b{4, 0}, c{0, 4};
    struct Case {
        Vec2 p;
        bool inside;
    };
    // (2, 0) and (2, 2) lie on edges, (0, 0) and (4, 0) are corners, and (3, 3) is beyond the
    // slanted side x + y = 4; (1, 1) alone is inside.
    for (Case k :
         {Case{{1, 1}, true}, Case{{2, 0}, false}, Case{{2, 2}, false}, Case{{0, 0}, false},
          Case{{4, 0}, false}, Case{{3, 3}, false}, Case{{-1, 1}, false}})
        EXPECT_EQ(GeometryHelper::PointInsideTriangleArea(a, b, c, k.p), k.inside)
            << k.p.x << "," << k.p.y;
    // A degenerate triangle contains nothing, not even its own line.
    EXPECT_FALSE(GeometryHelper::PointInsideTriangleArea({0, 0}, {1, 1}, {2, 2}, {1, 1}));
}

TEST(GeometryHelper, PolygonOrientation) {
    EXPECT_FALSE(GeometryHelper::PolygonOrientedClockwise(ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}})));
    EXPECT_TRUE(GeometryHelper::PolygonOrientedClockwise(ring({{0, 1}, {1, 1}, {1, 0}, {0, 0}})));
}

TEST(GeometryHelper, CancellingAreasWarnAndCountAsCounterClockwise) {
    // Created before the call so that the warning is recorded.
    platform::log::Capture log;
    EXPECT_FALSE(GeometryHelper::PolygonOrientedClockwise(ring({{0, 0}, {1, 0}, {2, 0}})));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "Sum of all positive and negative areas of polygon cancel out, "
                             "something's probably wrong with your polygon."));
}

TEST(GeometryHelper, TooFewVerticesIsAnArgumentError) {
    for (int n : {0, 1, 2}) {
        // Round brackets matter: they ask for n copies of the point, where braces would list
        // elements.
        VertexList few = ring(std::vector<Vec2>(static_cast<size_t>(n), Vec2{1, 2}));
        try {
            GeometryHelper::PolygonOrientedClockwise(few);
            FAIL() << n;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(
                std::string(e.what()),
                "A polygon needs at least 3 vertices. Vertices provided: " + std::to_string(n));
        }
        // The triangulator refuses short lists as well, instead of returning no triangles.
        EXPECT_THROW(Triangulator::TriangulateConcaveOrConvexPolygon(few), std::invalid_argument);
    }
}

TEST(Triangulator, ACornerThatIsNoFinitePointIsAnArgumentError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The bad corner is last in the first two outlines and first in the third. The first outline
    // has just three points, so the shortest valid length is covered too.
    const std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {1, 0}, {nan, 1}},
        {{0, 0}, {1, 0}, {1, 1}, {0, inf}},
        {{nan, nan}, {1, 0}, {1, 1}, {0, 1}, {-1, 0.5f}},
    };
    for (const auto& outline : outlines) {
        VertexList corners = ring(outline);
        EXPECT_THROW(Triangulator::TriangulateConcaveOrConvexPolygon(corners),
                     std::invalid_argument);
    }
}

TEST(Triangulator, ThreePointsGiveOneClockwiseTriangle) {
    VertexList ccw = ring({{0, 0}, {1, 0}, {0, 1}});
    // Copies the pointers, not the vertices, so the corners can still be identified if the call
    // reorders the list.
    const VertexList given = ccw;
    auto t = Triangulator::TriangulateConcaveOrConvexPolygon(ccw);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Vertex1, given[0]);
    // The last two corners are swapped, 0, 2, 1, which turns the counter-clockwise input into a
    // clockwise triangle.
    EXPECT_EQ(t[0].Vertex2, given[2]);
    EXPECT_EQ(t[0].Vertex3, given[1]);

    VertexList cw = ring({{0, 0}, {0, 1}, {1, 0}});
    const VertexList original = cw;
    t = Triangulator::TriangulateConcaveOrConvexPolygon(cw);
    ASSERT_EQ(t.size(), 1u);
    // The caller's own list is changed, so indexes taken before the call no longer fit it.
    EXPECT_EQ(cw.front(), original.back()) << "a clockwise list is reversed in place";
    EXPECT_LT(signedArea(t[0]), 0) << "the triangle is clockwise";
}

TEST(Triangulator, SquareGivesTheTwoDocumentedTriangles) {
    const auto mesh = MeshFromPolygonCreator::CreateBaseMesh({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The triangles are (0, 0), (0, 1), (1, 0) and (1, 0), (0, 1), (1, 1), each with signed area
    // -0.5.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 3, 1, 1, 3, 2}));
    // The same square given clockwise keeps its point indexes and clockwise triangles.
    const auto cw = MeshFromPolygonCreator::CreateBaseMesh({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    ASSERT_EQ(cw.triangles.size(), 6u);
    for (size_t i = 0; i < 6; i += 3) {
        const auto& v = cw.vertices;
        EXPECT_LT(signedArea(v[cw.triangles[i]].xy(), v[cw.triangles[i + 1]].xy(),
                             v[cw.triangles[i + 2]].xy()),
                  0);
    }
}

// Three checks work together: the number of triangles, their total area, and a point in the notch.
// The area alone could be right by chance if an overlap made up for a gap.
TEST(Triangulator, ConcaveOutlinesAreCoveredExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
        Vec2 outside;  // a point in a notch the triangles must not cover
    };
    // Areas: the L is 4 - 1 = 3, the U is 6 - 1 = 5, and the arrow is a triangle of 6 less a notch
    // of 2.
    const std::vector<Case> cases{
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, {1.5f, 1.5f}},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5, {1.5f, 1.5f}},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 4, {2, 0.5f}},
    };
    for (const Case& c : cases) {
        VertexList vertices = ring(c.outline);
        const auto triangles = Triangulator::TriangulateConcaveOrConvexPolygon(vertices);
        // Cutting an ear removes one corner, so n corners give n - 2 triangles; the L gives 4.
        EXPECT_EQ(triangles.size(), c.outline.size() - 2) << c.name;
        float total = 0;
        for (const Triangle& t : triangles) {
            // Clockwise; the last triangle of a ring may be a straight sliver.
            EXPECT_LE(signedArea(t), 0) << c.name;
            // Clockwise areas are negative, so subtracting them builds a positive total.
            total -= signedArea(t);
            EXPECT_FALSE(GeometryHelper::PointInsideTriangleArea(
                t.Vertex1->GetPos2D(), t.Vertex2->GetPos2D(), t.Vertex3->GetPos2D(), c.outside))
                << c.name;
        }
        EXPECT_NEAR(total, c.area, 1e-5f) << c.name;
    }
}

TEST(Triangulator, CollinearCornerIsConcaveAndWaitsForItsNeighbours) {
    // (1, 0) lies on the bottom edge between its neighbours.
    VertexList vertices = ring({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}});
    // Kept for a comparison by address, since another vertex could have an equal position.
    const Vertex* middle = vertices[1].get();
    const auto triangles = Triangulator::TriangulateConcaveOrConvexPolygon(vertices);
    ASSERT_EQ(triangles.size(), 3u);
    // The first ear cut is the corner before it; the straight corner is never cut while both
    // its neighbours stay.
    EXPECT_EQ(triangles[0].Vertex1->GetPos2D(), (Vec2{0, 0}));
    EXPECT_NE(triangles[0].Vertex1.get(), middle);
    float total = 0;
    for (const Triangle& t : triangles) total -= signedArea(t);
    // The full 2 by 2 square: the extra corner on its edge must not lose any area.
    EXPECT_NEAR(total, 4, 1e-5f);
}

TEST(Triangulator, EarTestLooksOnlyAtConcaveCornersStrictlyInside) {
    // Candidate ear (prev, v, next) = (0,0), (4,0), (0,4).
    VertexList vertices = ring({{0, 0}, {4, 0}, {0, 4}, {1, 1}, {2, 0}});
    Vertex& v = *vertices[1];
    // Linked by hand, because no triangulation runs here to do it.
    v.PreviousVertex = vertices[0].get();
    v.NextVertex = vertices[2].get();
    // Must come before the ear check, which depends on IsConcave.
    Triangulator::SetIfVertexIsConcaveOrConvex(v);
    ASSERT_FALSE(v.IsConcave);

    Vertex& inside = *vertices[3];
    Vertex& onEdge = *vertices[4];
    // These two flags are set by hand and need not fit the geometry; that lets position and
    // concavity be tested apart. (1, 1) is strictly inside the candidate and (2, 0) is on its
    // bottom edge.
    inside.IsConcave = false;
    onEdge.IsConcave = true;
    Triangulator::SetIfVertexIsEar(v, vertices);
    EXPECT_TRUE(v.IsEar) << "a convex corner inside and a concave one on the edge don't block";

    inside.IsConcave = true;
    Triangulator::SetIfVertexIsEar(v, vertices);
    EXPECT_FALSE(v.IsEar) << "a concave corner strictly inside blocks the ear";

    v.IsConcave = true;
    // Clears the blocking corner, so that v's own flag is the one reason left to refuse.
    inside.IsConcave = false;
    Triangulator::SetIfVertexIsEar(v, vertices);
    EXPECT_FALSE(v.IsEar) << "a concave corner is never an ear";
}

// All four points are on one line, so no corner is convex and there is no ear to cut. The call
// must end with an error rather than keep looking for one.
TEST(Triangulator, OutlineWithoutEarsFails) {
    platform::log::Capture log;
    VertexList flat = ring({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_THROW(Triangulator::TriangulateConcaveOrConvexPolygon(flat), std::invalid_argument);
}

// The later point comes before the earlier one, (1, 1) then (1, 0), which makes the triangles
// clockwise like those from ear clipping.
TEST(Triangulator, ConvexFan) {
    const auto t =
        Triangulator::TriangulateConvexPolygon(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Vertex2->GetPos2D(), (Vec2{1, 1}));
    EXPECT_EQ(t[0].Vertex3->GetPos2D(), (Vec2{1, 0}));
    EXPECT_EQ(t[1].Vertex2->GetPos2D(), (Vec2{0, 1}));
    // Two points give an empty result here, while the general triangulator throws for them.
    EXPECT_TRUE(Triangulator::TriangulateConvexPolygon(std::vector<Vec2>{{0, 0}, {1, 0}}).empty());
}

}  // namespace
}  // namespace navigation
