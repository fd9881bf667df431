// Depth sorting by height on the screen.
#include <gtest/gtest.h>

#include "hazards/position_renderer_sorter.h"
#include "platform/core/registry.h"
#include "platform/render/sprite_renderer.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// The sorter's fields are private, set by the designer: write them as the scene loader does.
template <class V>
void setField(Component& c, const char* name, V value) {
    // The field is looked up by its registered name, so renaming a registered field breaks these
    // tests at run time, not at compile time.
    const FieldInfo* f = c.classInfo().fields.find(name);
    ASSERT_NE(f, nullptr) << name;
    // The write below goes through an untyped address, so the type must match exactly: an int
    // passed for a float field fails here. A failed ASSERT leaves only this helper, and the
    // calling test runs on with the field unchanged.
    ASSERT_EQ(f->type, std::type_index(typeid(V))) << name;
    *static_cast<V*>(f->address(c.classInfo().self(c))) = value;
}

class SorterTest : public ::testing::Test {
  protected:
    SpriteRenderer& figure(float y, int offset = 0, bool once = false) {
        Object& o = t->createObject("Figure");
        o.transform().setPosition({0, y, 0});
        auto& r = o.addComponent<SpriteRenderer>();
        // No test expects -1, so a sorter that never ran cannot pass by luck. The fields below are
        // set before the first step, in time for the first sort.
        r.sortingOrder = -1;
        auto& s = o.addComponent<PositionRendererSorter>();
        setField(s, "offset", offset);
        setField(s, "runOnlyOnce", once);
        return r;
    }
    testkit::TestEngine t;
};

struct Height {
    float y;
    int offset;
    int order;
};
class SorterOrderTest : public SorterTest, public ::testing::WithParamInterface<Height> {};

// The offset is subtracted too, and the fraction is cut from the final result, not from the
// height: 5000 - 2.5 - 3 = 4994.5 gives 4994, and 5000 + 0.5 gives 5000.
TEST_P(SorterOrderTest, OrderIsBaseMinusHeightTruncated) {
    auto& r = figure(GetParam().y, GetParam().offset);
    t.step();
    EXPECT_EQ(r.sortingOrder, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Heights, SorterOrderTest,
                         ::testing::Values(Height{2.5f, 0, 4997}, Height{-2.5f, 0, 5002},
                                           Height{0.2f, 0, 4999}, Height{0.9f, 0, 4999},
                                           Height{0, 0, 5000}, Height{2.5f, 3, 4994},
                                           Height{-0.5f, 0, 5000}, Height{10.0f, -2, 4992}));

TEST_F(SorterTest, DeclaresTheDesignerFieldsWithTheirDefaults) {
    const ClassInfo* info = ComponentRegistry::instance().find("PositionRendererSorter");
    ASSERT_NE(info, nullptr);
    for (const char* name : {"sortingOrderBase", "offset", "runOnlyOnce"})
        EXPECT_NE(info->fields.find(name), nullptr) << name;
    // The timer is internal state, so it must not show up among the designer's fields.
    EXPECT_EQ(info->fields.find("timer"), nullptr);
    auto& r = figure(1.5f);
    setField(*r.object().getComponent<PositionRendererSorter>(), "sortingOrderBase", 100);
    t.step();
    // 100 - 1.5 = 98.5, cut to 98.
    EXPECT_EQ(r.sortingOrder, 98);
}

TEST_F(SorterTest, MovingObjectsResortEveryTenthOfASecond) {
    auto& r = figure(0);
    t.step();  // first frame: sorted at once
    EXPECT_EQ(r.sortingOrder, 5000);
    r.transform().setPosition({0, -3, 0});
    // 0.05 s is inside the interval of 0.1 s, so the old order stands. The next 0.06 s bring it to
    // 0.11 s, and the new height of -3 counts.
    t.stepSeconds(0.05);
    EXPECT_EQ(r.sortingOrder, 5000);  // not yet: the interval runs
    t.stepSeconds(0.06);
    EXPECT_EQ(r.sortingOrder, 5003);
}

TEST_F(SorterTest, RunOnlyOnceSortsThenRemovesItself) {
    auto& r = figure(1.0f, 0, true);
    t.step();
    EXPECT_EQ(r.sortingOrder, 4999);
    EXPECT_EQ(r.object().getComponent<PositionRendererSorter>(), nullptr);
    // If the sorter were still at work, this move would raise the order to 5004 within the second.
    r.transform().setPosition({0, -4, 0});
    t.stepSeconds(1);
    EXPECT_EQ(r.sortingOrder, 4999);
    EXPECT_EQ(t->objectCount(), 1u);  // the object stays
}

TEST_F(SorterTest, WithoutARendererNothingBreaks) {
    Object& o = t->createObject("Bare");
    o.addComponent<PositionRendererSorter>();
    // Half a second spans several intervals, so the repeated sorts are tried without a renderer as
    // well as the first.
    t.stepSeconds(0.5);
    EXPECT_FALSE(t.log().contains(LogLevel::Error, ""));
}

}  // namespace
