// World queries: overlaps and rays, with layer masks and triggers.
#include "physics_fixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
  protected:
    // Along the x axis the pickup spans 1.2 to 1.8, the wall 2.5 to 3.5 and the far wall 5.5 to
    // 6.5. The enemy sits apart at (0, 2). One step runs before any query.
    QueryTest() {
        box(make("wall", {3, 0}, 8), {1, 4});
        box(make("far wall", {6, 0}, 8), {1, 4});
        circle(make("pickup", {1.5f, 0}, 1), 0.3f, true);
        circle(make("enemy", {0, 2}, 10), 0.5f);
        t.step();
    }
    // Keeps the order of the results, so the comparisons below also depend on the order in which
    // the world returns them.
    static std::vector<std::string> names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->object().name());
        return out;
    }
};

TEST_F(QueryTest, OverlapCircleFindsWhatItTouchesOnTheMaskedLayers) {
    using Names = std::vector<std::string>;
    // The circle reaches x = 3.3 and so touches the wall. The enemy's centre is about 2.12 away,
    // within 1.8 + 0.5, and the far wall is out of reach. The mask in the next query drops the
    // pickup on layer 1.
    EXPECT_EQ(names(world->overlapCircle({1.5f, 0.5f}, 1.8f)), (Names{"wall", "pickup", "enemy"}));
    EXPECT_EQ(names(world->overlapCircle({1.5f, 0.5f}, 1.8f, (1u << 8) | (1u << 10))),
              (Names{"wall", "enemy"}));
    EXPECT_TRUE(world->overlapCircle({0, -3}, 0.5f).empty());
    EXPECT_EQ(names(world->overlapPoint({3.4f, 1.9f})), (Names{"wall"}));
    EXPECT_TRUE(world->overlapPoint({3.6f, 0}).empty());
}

TEST_F(QueryTest, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    // The direction has length 2, yet the distance is expected in world units: the pickup's near
    // edge is at 1.5 - 0.3 = 1.2.
    auto hit = world->raycast({0, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "pickup");
    EXPECT_NEAR(hit->distance, 1.2f, 1e-3);

    hit = world->raycast({0, 0}, {1, 0}, 10, PhysicsWorld::kAllLayers, false);
    ASSERT_TRUE(hit) << "looks past triggers when asked";
    EXPECT_EQ(hit->collider->object().name(), "wall");
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-3);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    // The wall's face is at 2.5, just beyond a ray of length 2, and the mask keeps the nearer
    // pickup from being hit instead.
    EXPECT_FALSE(world->raycast({0, 0}, {1, 0}, 2, 1u << 8)) << "too short";
    EXPECT_FALSE(world->raycast({0, 0}, {-1, 0}, 10));
    EXPECT_FALSE(world->raycast({0, 0}, {0, 0}, 10)) << "no direction";
}

TEST_F(QueryTest, LayerMaskByNames) {
    ASSERT_TRUE(world->loadLayers(std::filesystem::path(QUIVER_ASSETS) / "physics_layers.json"));
    EXPECT_EQ(world->layerMask({"Obstacle", "Enemy"}),
              (1u << world->layerIndex("Obstacle")) | (1u << world->layerIndex("Enemy")));
    EXPECT_EQ(world->layerName(world->layerIndex("Player")), "Player");
}

}  // namespace
}  // namespace physics_test
