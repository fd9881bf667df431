// The obstacle blocks the baker builds from 2D colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "navigation/surface_2d_baker.h"
#include "platform/navmesh/nav_mesh_modifier.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/composite_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/mesh.h"
#include "testkit/expect.h"
#include "testkit/test_engine.h"

namespace navigation {
namespace {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

using testkit::expectNear;

// Calls the baker's block building directly, mostly without running a frame, and compares the
// placement of the returned blocks with values worked out from the colliders. Level is the single
// entry searched at the start, and the blocks become children of the baker's object. The engine
// must be declared first, because the objects after it are created from it during construction.
class Baker : public ::testing::Test {
  protected:
    Baker()
        : bakerObject(t->createObject("Baker")),
          baker(bakerObject.addComponent<Surface2DBaker>()),
          level(t->createObject("Level")) {
        baker.ObjectsContainingObstacles = Surface2DBaker::ObjectList{&level};
    }
    // Puts the object under Level, so that a collider added to it is found by the search.
    Object& child(const char* name, Vec3 position = {}) {
        Object& o = t->createObject(name, &level);
        o.transform().setPosition(position);
        return o;
    }
    // Needs a block that has a mesh filter with a mesh set; neither is checked.
    std::string meshName(const Object* block) const {
        return block->getComponent<platform::MeshFilter>()->mesh->name;
    }

    testkit::TestEngine t;
    Object& bakerObject;
    Surface2DBaker& baker;
    Object& level;
};

TEST_F(Baker, RotatedBoxBecomesACubeTurnedAboutItsCentre) {
    Object& wall = child("Wall", {3, 2, 0});
    wall.transform().setRotationZ(30);
    wall.transform().setLocalScale({1, 2, 1});
    auto& box = wall.addComponent<platform::BoxCollider2D>();
    box.size = {2, 1};
    // The offset is in the box's own frame, so the rotation turns it as well.
    box.offset = {0.5f, 0};

    const auto blocks = baker.CreateMeshes();
    ASSERT_EQ(blocks.size(), 1u);
    const Object& cube = *blocks[0];
    EXPECT_EQ(cube.parent(), &bakerObject);
    // The bounds of a turned box are larger than the box but share its centre, so they can be used
    // for the position.
    const Vec2 c = box.bounds().center();
    // The cube is one unit deep, so centring it at -0.5 makes it reach from z = -1 to the plane.
    expectNear(cube.transform().position(), {c.x, c.y, -0.5f});
    const float a = 30 * platform::kDegToRad;
    // The x scale is 1, so the offset keeps its length of 0.5 and turns by 30 degrees, which puts
    // the centre near (3.43, 2.25).
    EXPECT_NEAR(c.x, 3 + 0.5f * std::cos(a), 1e-4f);
    EXPECT_NEAR(c.y, 2 + 0.5f * std::sin(a), 1e-4f);
    EXPECT_NEAR(cube.transform().rotationZ(), 30, 1e-3f);
    // Size times scale on each axis: 2 * 1 and 1 * 2, with a depth of 1.
    expectNear(cube.transform().lossyScale(), {2, 2, 1});
}

// A circle stays round under uneven scale: the larger factor, here 3, is used for the whole shape.
// The diameter 2 * 0.5 becomes 3, which is the cylinder's local x and z scale, while local y is
// its axis.
TEST_F(Baker, ScaledCircleBecomesAnUprightCylinderOfTheLargerScale) {
    Object& post = child("Post", {1, -1, 0});
    post.transform().setLocalScale({2, 3, 1});
    auto& circle = post.addComponent<platform::CircleCollider2D>();
    circle.radius = 0.5f;
    circle.offset = {1, 0};

    const auto blocks = baker.CreateMeshes();
    ASSERT_EQ(blocks.size(), 1u);
    const platform::Transform& cyl = blocks[0]->transform();
    expectNear(cyl.lossyScale(), {3, 1, 3});
    // The offset is also multiplied by 3, not by the object's own x scale of 2, so the centre is
    // at x = 4.
    expectNear(cyl.position(), {1 + 1 * 3, -1, -1});
    // The cylinder's axis now runs along z, from the plane to z = -2.
    expectNear(cyl.transformPoint({0, 1, 0}), {4, -1, 0});
    expectNear(cyl.transformPoint({0, -1, 0}), {4, -1, -2});
    // Half a unit across the cylinder becomes 1.5 in the world, so the rim is at 4 + 1.5.
    expectNear(cyl.transformPoint({0.5f, 0, 0}), {5.5f, -1, -1});
}

TEST_F(Baker, PolygonFeedingACompositeIsBakedThroughTheComposite) {
    Object& root = child("Walls");
    root.addComponent<platform::CompositeCollider2D>();
    Object& a = t->createObject("A", &root);
    auto& pa = a.addComponent<platform::PolygonCollider2D>();
    // This flag takes the polygon out of the polygon pass; without it, A would get a block of its
    // own besides the composite's.
    pa.usedByComposite = true;
    Object& b = t->createObject("B", &root);
    b.transform().setPosition({5, 0, 0});
    b.addComponent<platform::BoxCollider2D>().usedByComposite = true;
    Object& loose = child("Loose", {-5, 0, 0});
    loose.addComponent<platform::PolygonCollider2D>();

    const auto blocks = baker.CreateMeshes();
    // Order: polygons (only the loose one), then the composite's two separate outlines.
    ASSERT_EQ(blocks.size(), 3u);
    expectNear(blocks[0]->transform().position(), {-5, 0, -1});
    // Both composite blocks sit at the place of Walls, even the one for B at x = 5, because B's
    // shift is already in the outline points.
    expectNear(blocks[1]->transform().position(), {0, 0, -1});
    expectNear(blocks[2]->transform().position(), {0, 0, -1});
    for (const Object* block : blocks) EXPECT_EQ(meshName(block), "TempMesh");
}

// Lying below a composite is not enough to be skipped; what counts is usedByComposite on the
// collider itself. Each object has a different position, so the blocks can be told apart below.
TEST_F(Baker, CollidersUnderACompositeThatItDoesNotUseStillBecomeBlocks) {
    Object& root = child("Walls");
    root.addComponent<platform::CompositeCollider2D>();
    Object& post = t->createObject("Post", &root);
    post.transform().setPosition({3, 0, 0});
    post.addComponent<platform::CircleCollider2D>();  // not usedByComposite
    Object& crate = t->createObject("Crate", &root);
    crate.transform().setPosition({-3, 0, 0});
    crate.addComponent<platform::BoxCollider2D>();
    Object& rock = t->createObject("Rock", &root);
    rock.transform().setPosition({0, 3, 0});
    rock.addComponent<platform::PolygonCollider2D>();

    baker.BakeCompositeCollider2D = false;  // the composite itself has nothing to give
    const auto blocks = baker.CreateMeshes();
    // Order: polygons, circles, boxes.
    ASSERT_EQ(blocks.size(), 3u);
    expectNear(blocks[0]->transform().position(), {0, 3, -1});
    expectNear(blocks[1]->transform().position(), {3, 0, -1});
    // A cube is placed by its centre and so has z = -0.5, while the polygon block and the cylinder
    // have z = -1.
    expectNear(blocks[2]->transform().position(), {-3, 0, -0.5f});
}

TEST_F(Baker, PolygonBlockKeepsRotationAndScaleOfItsObject) {
    Object& rock = child("Rock", {2, 3, 0});
    rock.transform().setRotationZ(45);
    rock.transform().setLocalScale({2, 2, 1});
    auto& polygon = rock.addComponent<platform::PolygonCollider2D>();
    polygon.paths = {{{0, 0}, {1, 0}, {0, 1}}};
    polygon.offset = {7, 7};  // not added to the outline

    const auto blocks = baker.CreateMeshes();
    ASSERT_EQ(blocks.size(), 1u);
    const platform::Transform& tr = blocks[0]->transform();
    // If the offset were added, the block or its outline would have to move; the block stays at
    // the object's position.
    expectNear(tr.position(), {2, 3, -1});
    EXPECT_NEAR(tr.rotationZ(), 45, 1e-3f);
    expectNear(tr.lossyScale(), {2, 2, 1});
    // Local depth 1 lands on the plane at z = 0, since the scale leaves depth alone.
    expectNear(tr.transformPoint({0, 0, 1}), {2, 3, 0});
}

// The colliders are created as box, circle, polygon, the reverse of the expected order, so the
// result cannot come from child order. The passes run to the end for one entry before the next
// begins: three blocks for Level, one for Other, three for Level again.
TEST_F(Baker, OrderPerEntryIsPolygonCompositeCircleBox) {
    child("Box").addComponent<platform::BoxCollider2D>();
    child("Circle").addComponent<platform::CircleCollider2D>();
    child("Polygon").addComponent<platform::PolygonCollider2D>();
    Object& other = t->createObject("Other");
    other.addComponent<platform::BoxCollider2D>();
    baker.ObjectsContainingObstacles->push_back(&other);
    baker.ObjectsContainingObstacles->push_back(&level);  // twice: baked twice

    const auto blocks = baker.CreateMeshes();
    std::vector<std::string> names;
    for (const Object* b : blocks) names.push_back(b->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Mesh", "Cylinder", "Cube", "Cube", "Mesh",
                                               "Cylinder", "Cube"}));
    EXPECT_EQ(bakerObject.children().size(), blocks.size());
    // Code that walks the children sees the blocks in the same order as the returned list.
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(bakerObject.children()[i], blocks[i]);
}

TEST_F(Baker, FlagsOffAndSwitchedOffObjectsBakeNothing) {
    child("Box").addComponent<platform::BoxCollider2D>();
    child("Circle").addComponent<platform::CircleCollider2D>();
    child("Polygon").addComponent<platform::PolygonCollider2D>();
    Object& hidden = child("Hidden");
    hidden.addComponent<platform::BoxCollider2D>();
    // Switched off but still a child of Level, so the later count of 1 shows that the search
    // leaves out inactive objects.
    hidden.setActive(false);

    baker.BakeBoxCollider2D = baker.BakeCircleCollider2D = false;
    baker.BakeCompositeCollider2D = baker.BakePolygonCollider2D = false;
    EXPECT_TRUE(baker.CreateMeshes().empty());
    EXPECT_TRUE(bakerObject.children().empty());

    baker.BakeBoxCollider2D = true;
    EXPECT_EQ(baker.CreateMeshes().size(), 1u) << "the switched-off box is skipped";
}

// An unset list is an error and throws, an empty list gives a warning and no blocks, and an unset
// entry gives a warning while the search goes on.
TEST_F(Baker, MissingEmptyAndUnsetEntries) {
    baker.ObjectsContainingObstacles.reset();
    // Caught by hand because the message must name the field; FAIL ends the test if nothing is
    // thrown.
    try {
        baker.CreateMeshes();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ObjectsContainingObstacles"), std::string::npos);
    }

    // Sets the list but leaves it empty, unlike reset() above, which leaves no list at all.
    baker.ObjectsContainingObstacles.emplace();
    EXPECT_TRUE(baker.CreateMeshes().empty());
    EXPECT_TRUE(t.log().contains(platform::LogLevel::Warning,
                                 "No elements to search for 2D colliders set in field "
                                 "ObjectsContainingObstacles. No 2D colliders will be baked."));

    child("Box").addComponent<platform::BoxCollider2D>();
    // The null comes first, so the one block shows that the entries after it are still searched.
    baker.ObjectsContainingObstacles = Surface2DBaker::ObjectList{nullptr, &level};
    EXPECT_EQ(baker.CreateMeshes().size(), 1u);
    EXPECT_TRUE(t.log().contains(platform::LogLevel::Warning,
                                 "Element in list of objects to be searched for colliders not set. "
                                 "Skipping entry"));
}

// A path of two points cannot form a block. A is handled before B, and its block is not taken back
// when B throws, so a caller that catches the error gets no list but still has blocks under the
// baker's object.
TEST_F(Baker, BadOutlineStopsTheBakeAndKeepsEarlierBlocks) {
    child("A").addComponent<platform::PolygonCollider2D>();
    child("B").addComponent<platform::PolygonCollider2D>().paths = {{{0, 0}, {1, 1}}};
    EXPECT_THROW(baker.CreateMeshes(), std::invalid_argument);
    EXPECT_EQ(bakerObject.children().size(), 1u);
}

// The baker's object has no NavigationSurface here, and the step alone, with no call to the baker,
// is enough to switch it off.
TEST_F(Baker, SwitchesItselfOffBeforeItsFirstFrame) {
    t.step();
    EXPECT_FALSE(baker.enabled());
}

// Follows the two calls made around a bake: create the blocks with their modifiers, then remove
// them.
TEST_F(Baker, BakeStepMarksBlocksNonWalkableAndRemovesThem) {
    child("Box").addComponent<platform::BoxCollider2D>();
    auto blocks = baker.createObstacleBlocks();
    // Must hold before objects[0] is read.
    ASSERT_EQ(blocks.objects.size(), 1u);
    EXPECT_TRUE(blocks.enableRenderersBeforeBake);
    auto* modifier = blocks.objects[0]->getComponent<platform::NavMeshModifier>();
    ASSERT_NE(modifier, nullptr);
    EXPECT_TRUE(modifier->overrideArea);
    EXPECT_EQ(modifier->area, 1);

    baker.removeObstacleBlocks();
    // The children are counted after a step, so nothing here promises that they are gone as soon
    // as the call returns.
    t.step();
    EXPECT_TRUE(bakerObject.children().empty());
}

}  // namespace
}  // namespace navigation
