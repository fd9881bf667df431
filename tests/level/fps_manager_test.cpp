/*
 * Checks that enemies stay while the object tagged Player is active, are removed within a frame
 * once it is inactive, and that the target frame rate is then 60.
 */
#include <gtest/gtest.h>

#include "level/fps_manager.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

TEST(FPSManager, RemovesEveryEnemyWhileTheHeroIsAway) {
    testkit::TestEngine t;
    Object& hero = t->createObject("Hero");
    hero.setTag("Player");
    t->createObject("keeper").addComponent<FPSManager>();
    t->createObject("e1").setTag("Enemy");
    t.step(2);
    EXPECT_EQ(t->findAllWithTag("Enemy").size(), 1u);
    hero.setActive(false);
    t.step();
    // Created after the hero went away, so a single sweep at that moment would miss it.
    t->createObject("e2").setTag("Enemy");
    t.step();
    EXPECT_EQ(t->findAllWithTag("Enemy").size(), 0u);
    EXPECT_EQ(t->time().targetFrameRate, 60);
}

}  // namespace
