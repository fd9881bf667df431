#include <gtest/gtest.h>

#include "level/move_credits.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

TEST(MoveCredits, StopsExactlyOnTheTarget) {
    testkit::TestEngine t(0.02f);
    auto& m = t->createObject("credits").addComponent<MoveCredits>();
    m._targetPoint = {0, 1, 0};
    m._speed = 2;
    t.step();  // it starts before its first frame's step of 0.02 s, which moves it 0.04
    EXPECT_NEAR(m.transform().position().y, 0.04f, 1e-5);
    t.step(40);
    EXPECT_EQ(m.transform().position(), (Vec3{0, 1, 0}));
}

}  // namespace
