// Collider shapes and what callers read of them: kinds, bounds, paths, composites.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// signedArea2 yields twice the area, hence the halving. The sign is kept: positive for
// counter-clockwise outlines, negative for clockwise ones.
float area(const std::vector<Vec2>& p) {
    return geometry::signedArea2(p) / 2;
}

class CompositeTest : public PhysicsTest {
  protected:
    /// A composite at `at` with box sources (centre, size) as children.
    CompositeCollider2D& composite(Vec2 at, std::initializer_list<std::pair<Vec2, Vec2>> boxes,
                                   Vec3 scale = {1, 1, 1}) {
        // Scale is applied to the root, so the pieces' local positions and sizes are scaled along
        // with it. The root gets no rigid body.
        Object& root = make("walls", at);
        root.transform().setLocalScale(scale);
        auto& comp = root.addComponent<CompositeCollider2D>();
        for (auto [centre, size] : boxes) {
            Object& piece = t->createObject("piece", &root);
            piece.transform().setLocalPosition(centre);
            auto& b = piece.addComponent<BoxCollider2D>();
            b.size = size;
            b.usedByComposite = true;
        }
        return comp;
    }
};

// The boxes have area 2 each and share the unit square from (0, -0.5) to (1, 0.5), so the merged
// area is 3. Keeping both outlines would give two paths instead.
TEST_F(CompositeTest, OverlappingBoxesMergeIntoOneOutline) {
    auto& comp = composite({0, 0}, {{{0, 0}, {2, 1}}, {{0.5f, 0.5f}, {1, 2}}});
    ASSERT_EQ(comp.pathCount(), 1);
    EXPECT_NEAR(area(comp.path(0)), 2 + 2 - 1, 1e-3);  // two areas minus the overlap
    EXPECT_GT(area(comp.path(0)), 0) << "outer outlines run counter-clockwise";
}

TEST_F(CompositeTest, SeparateBoxesStayTwoOutlinesAndTouchingOnesMerge) {
    // The path count is read without a step, so the outlines must be available as soon as the
    // pieces exist.
    EXPECT_EQ(composite({0, 0}, {{{0, 0}, {1, 1}}, {{3, 0}, {1, 1}}}).pathCount(), 2);
    // The boxes share only the edge at x = 0.5. Together they form a 2 by 1 rectangle, which needs
    // just its four corners.
    auto& touching = composite({0, 0}, {{{0, 0}, {1, 1}}, {{1, 0}, {1, 1}}});
    ASSERT_EQ(touching.pathCount(), 1);
    EXPECT_EQ(touching.path(0).size(), 4u) << "straight joins leave no extra corners";
}

// Four boxes frame a 4 by 4 square around a 2 by 2 opening, giving areas of 16 and -4.
TEST_F(CompositeTest, ARingHasItsHoleAsAClockwisePath) {
    auto& ring = composite(
        {0, 0},
        {{{0, 1.5f}, {4, 1}}, {{0, -1.5f}, {4, 1}}, {{1.5f, 0}, {1, 2}}, {{-1.5f, 0}, {1, 2}}});
    ASSERT_EQ(ring.pathCount(), 2);
    // Taking the larger and smaller signed area avoids relying on which path comes first.
    float outer = std::max(area(ring.path(0)), area(ring.path(1)));
    float hole = std::min(area(ring.path(0)), area(ring.path(1)));
    EXPECT_NEAR(outer, 16, 1e-3);
    EXPECT_NEAR(hole, -4, 1e-3);
    t.step();
    EXPECT_TRUE(world->overlapPoint({0, 0}).empty()) << "the hole is open";
    EXPECT_EQ(world->overlapPoint({1.5f, 0}).size(), 1u);
}

// In local space the box covers x from 0 to 2 and y from -1 to 1, so each corner is exactly 1 away
// from (1, 0) on both axes. The position and scale of the root must not appear in the paths, only
// in the bounds: 10 + 2 * 2 = 14.
TEST_F(CompositeTest, PathsAreInTheCompositesLocalSpace) {
    auto& comp = composite({10, 5}, {{{1, 0}, {2, 2}}}, {2, 2, 1});
    ASSERT_EQ(comp.pathCount(), 1);
    for (Vec2 p : comp.path(0)) {
        EXPECT_NEAR(std::fabs(p.x - 1), 1, 1e-3);
        EXPECT_NEAR(std::fabs(p.y), 1, 1e-3);
    }
    EXPECT_NEAR(comp.bounds().min.x, 10, 1e-3);
    EXPECT_NEAR(comp.bounds().max.x, 14, 1e-3);
}

TEST_F(CompositeTest, AbsorbedSourcesAreFlaggedAndContactsReportTheComposite) {
    auto& comp = composite({0, 0}, {{{0, 0}, {1, 1}}, {{0.8f, 0}, {1, 1}}});
    auto sources = comp.sources();
    ASSERT_EQ(sources.size(), 2u);
    for (Collider2D* s : sources) EXPECT_TRUE(s->usedByComposite);
    t.step();
    // The point lies inside the first box only. The query must give the composite and not the
    // source box, which is absorbed but still exists.
    auto found = world->overlapPoint({0.1f, 0});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &comp);
    // The composite and its two sources all count as colliders, even though queries report only
    // the composite.
    EXPECT_EQ(world->colliderCount(), 3u);

    // At x = 0.4 the walker sits where the boxes overlap, from 0.3 to 0.5. Reporting contacts per
    // source would log two begins here.
    Object& w = make("walker", {0.4f, 0});
    body(w, BodyType::Dynamic);
    circle(w, 0.1f, true);
    t.step(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"2 walls enter walker", "2 walker enter walls"}))
        << "one begin for the whole merged shape";
}

// Disabling a source must remove its outline, and enabling and moving it must bring the outline
// back at the new place. Each change is checked after one step.
TEST_F(CompositeTest, SourceChangesRebuildTheComposite) {
    auto& comp = composite({0, 0}, {{{0, 0}, {1, 1}}, {{3, 0}, {1, 1}}});
    t.step();
    ASSERT_EQ(world->overlapPoint({3, 0}).size(), 1u);
    Collider2D* far = comp.sources()[1];
    far->setEnabled(false);
    t.step();
    EXPECT_EQ(comp.pathCount(), 1);
    EXPECT_TRUE(world->overlapPoint({3, 0}).empty());
    far->setEnabled(true);
    far->object().transform().setLocalPosition(Vec3{0, 3, 0});
    t.step();
    EXPECT_EQ(world->overlapPoint({0, 3}).size(), 1u);
    EXPECT_TRUE(world->overlapPoint({3, 0}).empty());
}

TEST_F(PhysicsTest, ColliderQueriesReportFieldsAndWorldBounds) {
    Object& o = make("o", {2, 1});
    o.transform().setLocalScale({2, 3, 1});
    auto& b = box(o, {1, 2});
    b.offset = {0.5f, 0};
    auto& c = circle(o, 0.5f);
    auto& p = o.addComponent<PolygonCollider2D>();
    // The second path reaches higher than the first, so the polygon's bounds are right only if
    // they take in all paths: 1 + 3 * 3 = 10. points() gives the first path alone, and an index
    // past the end gives an empty path.
    p.paths = {{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {3, 3}}};
    EXPECT_EQ(b.kind(), ColliderKind::Box);
    EXPECT_EQ(c.kind(), ColliderKind::Circle);
    EXPECT_EQ(p.kind(), ColliderKind::Polygon);
    EXPECT_EQ(p.pathCount(), 2);
    EXPECT_EQ(p.points(), p.paths[0]);
    EXPECT_TRUE(p.path(5).empty());
    // Box: x from (0.5 - 0.5) * 2 to (0.5 + 0.5) * 2, y from -1 * 3 to 1 * 3, around (2, 1).
    EXPECT_NEAR(b.bounds().min.x, 2, 1e-5);
    EXPECT_NEAR(b.bounds().max.x, 4, 1e-5);
    EXPECT_NEAR(b.bounds().size().y, 6, 1e-5);
    EXPECT_NEAR(b.bounds().center().x, 3, 1e-5);
    // A circle stays round with the larger scale: diameter 2 * 0.5 * 3.
    EXPECT_NEAR(c.bounds().size().x, 3, 1e-5);
    EXPECT_NEAR(c.bounds().size().y, 3, 1e-5);
    EXPECT_NEAR(p.bounds().max.y, 1 + 3 * 3, 1e-5);

    o.transform().setRotationZ(90);  // box turns about the object's origin
    // The scaled box reached from 0 to 2 along x from the origin. After a quarter turn that range
    // lies along y, from 1 to 3, and the old height of 6 becomes the width.
    EXPECT_NEAR(b.bounds().min.y, 1, 1e-4);
    EXPECT_NEAR(b.bounds().max.y, 3, 1e-4);
    EXPECT_NEAR(b.bounds().size().x, 6, 1e-4);
}

// The probes test one point in each arm and one at (2, 2), which is inside the bounding box but
// outside the L.
TEST_F(PhysicsTest, ConcavePolygonIsFilledWhereItIsAndOpenInItsNotch) {
    Object& o = make("ell", {0, 0});
    auto& p = o.addComponent<PolygonCollider2D>();
    p.paths = {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}};  // an L
    t.step();
    EXPECT_EQ(world->overlapPoint({2.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(world->overlapPoint({0.5f, 2.5f}).size(), 1u);
    EXPECT_TRUE(world->overlapPoint({2, 2}).empty());
    // Changes the field in place and reverses the winding. The next step must pick this up, and
    // the filled area must not depend on the direction of the points.
    p.paths[0] = {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}};  // the same, clockwise
    t.step();
    EXPECT_EQ(world->overlapPoint({2.5f, 0.5f}).size(), 1u);
    EXPECT_TRUE(world->overlapPoint({2, 2}).empty());
}

// Every outline is split with a limit of 8 corners per piece. An L needs 2 pieces, and a comb can
// be cut into its base and three teeth, which makes 4. The square with extra points on straight
// edges must stay whole.
TEST(ConvexPieces, SplitsIntoFewConvexPiecesCoveringTheArea) {
    struct Case {
        const char* name;
        geometry::Path path;
        size_t maxPieces;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 2},
          {4, 2},
          {4, 1},
          {3, 1},
          {3, 2},
          {2, 2},
          {2, 1},
          {1, 1},
          {1, 2},
          {0, 2}},
         4},
        {"straight points", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 1},
        {"ten-gon", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geometry::Path path = c.path;
        // An empty path stands for the ten-gon, built here from steps of a tenth of a full turn.
        // It is convex already, but its 10 corners exceed the limit of 8, so it has to be cut
        // once.
        if (path.empty())
            for (int i = 0; i < 10; ++i)
                path.push_back({std::cos(i * 0.6283185f), std::sin(i * 0.6283185f)});
        geometry::Paths pieces;
        EXPECT_TRUE(geometry::convexPieces(path, 8, pieces));
        EXPECT_LE(pieces.size(), c.maxPieces);
        float sum = 0;
        for (const auto& piece : pieces) {
            EXPECT_TRUE(geometry::isConvex(piece));
            EXPECT_LE(piece.size(), 8u);
            sum += area(piece);
        }
        // Piece areas are added with their sign, so the sum matches only if the pieces run
        // counter-clockwise and together have the outline's area. For the comb that is 10 - 2 = 8.
        EXPECT_NEAR(sum, std::fabs(area(path)), 1e-4);
    }
}

// The edges from (0, 0) to (2, 2) and from (2, 0) to (0, 2) cross at (1, 1). A false result
// therefore does not mean that the output is empty, and callers may still find pieces in it.
TEST(ConvexPieces, CrossedOutlineIsReportedButStillGivesPieces) {
    geometry::Paths pieces;
    EXPECT_FALSE(geometry::convexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}}, 8, pieces));
    EXPECT_FALSE(pieces.empty());
}

}  // namespace
}  // namespace physics_test
