// Drop spots: one picked item at the spot, as its child once the spot has run a frame.
#include "enemies/drop_items.h"

#include <gtest/gtest.h>

#include "testkit/test_engine.h"

namespace {

using namespace platform;

// The table holds a single entry, so whatever is drawn the pick is the Coin and no seed is needed.
// Its list is filled on the template before the copy is made, so the copy in play is created
// complete.
struct Spot {
    Spot() {
        Object& item = t->createTemplate("Coin");
        Object& holder = t->createTemplate("Table");
        holder.addComponent<ObjectRandomizer>().objectInfos.push_back({Ref<Object>(item), 1});
        Object& table = t->instantiate(holder);
        Object& o = t->createObject("Spot");
        // A place off the origin and a turned spot, so an item left at default values would fail
        // the checks.
        o.transform().setPosition({2, -1, 0});
        o.transform().setRotationZ(30);
        spot = &o.addComponent<DropItems>();
        spot->prefabRandomizer = table.getComponent<ObjectRandomizer>();
    }
    testkit::TestEngine t;
    DropItems* spot = nullptr;
};

TEST(DropItems, SpawnsAtTheSpotAsItsChild) {
    Spot s;
    s.t.step();
    s.spot->SpawnObject();
    Object* coin = s.t->find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), &s.spot->object());
    EXPECT_NEAR(coin->transform().position().x, 2, 1e-5f);
    EXPECT_NEAR(coin->transform().position().y, -1, 1e-5f);
    EXPECT_NEAR(coin->transform().rotationZ(), 30, 1e-3f);
}

// No step is run before the call, which is the one difference from the test above.
TEST(DropItems, BeforeTheSpotsFirstFrameTheItemHasNoParent) {
    Spot s;
    s.spot->SpawnObject();
    Object* coin = s.t->find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), nullptr);
}

TEST(DropItems, CanBeCalledByName) {
    Spot s;
    s.t.step();
    s.spot->invoke("SpawnObject", 0.1f);
    // Twice the delay of 0.1 s, so the delayed call has surely run.
    s.t.stepSeconds(0.2);
    EXPECT_NE(s.t->find("Coin"), nullptr);
}

}  // namespace
