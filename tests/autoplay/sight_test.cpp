// What the bot remembers of a scene: where enemies came in.
#include <gtest/gtest.h>

#include "autoplay/sight.h"
#include "platform/core/engine.h"

namespace {

using platform::Vec2;
using platform::Vec3;

platform::Object& enemyAt(platform::Engine& e, Vec3 at) {
    platform::Object& o = e.createObject("Scorpion");
    o.setTag("Enemy");
    o.transform().setPosition(at);
    return o;
}

// Each enemy is noted where it is first seen, once; one spot stands for those that appear
// close together, and walking on does not move the spot.
TEST(Sight, RemembersWhereEnemiesCameIn) {
    platform::Engine e;
    autoplay::Eyes eyes;
    autoplay::Sight s;
    platform::Object& first = enemyAt(e, {5, 1, 0});
    eyes.look(e, s);
    ASSERT_EQ(s.spawns.size(), 1u);
    first.transform().setPosition({2, 1, 0});
    enemyAt(e, {5.3f, 1.2f, 0});
    eyes.look(e, s);
    EXPECT_EQ(s.spawns.size(), 1u) << "walking on or coming in beside it makes no new spot";
    enemyAt(e, {-6, -4, 0});
    eyes.look(e, s);
    ASSERT_EQ(s.spawns.size(), 2u);
    EXPECT_EQ(s.spawns[0], (Vec2{5, 1}));
    EXPECT_EQ(s.spawns[1], (Vec2{-6, -4}));
}

}  // namespace
