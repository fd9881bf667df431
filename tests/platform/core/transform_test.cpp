/*
 * Checks how placements combine along a chain of parents, and how the object tree is changed and
 * searched. Each test builds a small tree in its own TestEngine, sets local values and compares
 * the world values derived from them, or the other way round. Expected numbers are exact results
 * worked out by hand, and expectNear allows for rounding in the rotation.
 */
#include <gtest/gtest.h>

#include "testkit/expect.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

using testkit::expectNear;

TEST(Transform, WorldPlacementComposesThroughParents) {
    testkit::TestEngine t;
    Object& parent = t->createObject("parent");
    parent.transform().setLocalPosition({2, 0, 0});
    parent.transform().setLocalRotationZ(90);
    parent.transform().setLocalScale({2, 2, 1});
    Object& child = t->createObject("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});

    // Local (1,0) is scaled by 2 to (2,0), turned 90 degrees to (0,2), then moved by the parent's
    // (2,0) to (2,2).
    expectNear(child.transform().position(), {2, 2, 0});  // turned a quarter, doubled
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-3);
    expectNear(child.transform().lossyScale(), {2, 2, 1});

    child.transform().setPosition({0, 0, 0});
    // The same steps undone in reverse: (0,0) less (2,0) is (-2,0), turned back 90 degrees is
    // (0,2), halved is (0,1).
    expectNear(child.transform().localPosition(), {0, 1, 0});
    expectNear(child.transform().right(), {0, 1, 0});
}

TEST(Transform, ReparentingKeepsWorldOrLocalValues) {
    testkit::TestEngine t;
    Object& a = t->createObject("a");
    a.transform().setLocalPosition({5, 5, 0});
    Object& b = t->createObject("b");
    b.transform().setLocalPosition({1, 0, 0});

    b.setParent(&a, true);
    expectNear(b.transform().position(), {1, 0, 0});
    // World (1,0) is kept, so the local value becomes (1-5, 0-5).
    expectNear(b.transform().localPosition(), {-4, -5, 0});

    b.setParent(nullptr, false);
    b.setParent(&a, false);
    expectNear(b.transform().position(), {1, 0, 0});  // local (-4,-5) kept: world 1,0
    b.setParent(nullptr, true);
    b.transform().setLocalPosition({1, 0, 0});
    b.setParent(&a, false);
    // With local (1,0) kept, the world position moves to (5+1, 5+0).
    expectNear(b.transform().position(), {6, 5, 0});
}

TEST(Transform, NoParentCycles) {
    testkit::TestEngine t;
    Object& a = t->createObject("a");
    Object& b = t->createObject("b", &a);
    a.setParent(&b);
    // b is already a's child, so the request would close a loop. It is refused with a logged error
    // and a stays a root.
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "own descendant"));
}

TEST(Transform, FindByPath) {
    testkit::TestEngine t;
    Object& hud = t->createObject("HUD");
    Object& panel = t->createObject("Panel", &hud);
    Object& label = t->createObject("Life", &panel);
    EXPECT_EQ(hud.find("Panel/Life"), &label);
    EXPECT_EQ(hud.find("Panel/Nope"), nullptr);
    EXPECT_EQ(hud.find(""), nullptr);
}

}  // namespace
