// The window's frame pacing follows the target frame rate as it changes during play.
#include <gtest/gtest.h>

#include "app/frame_clock.h"

TEST(FrameClock, FollowsATargetSetDuringPlay) {
    app::FrameClock clock(false);
    clock.next(1000);
    // A lower rate set after the first frames is kept to: a frame lasts at least its share.
    EXPECT_GE(clock.next(20), 0.049f);
    EXPECT_GE(clock.next(20), 0.049f);
    // Headless frames keep their fixed length whatever the target.
    app::FrameClock fixed(true);
    EXPECT_FLOAT_EQ(fixed.next(20), 1.0f / 60.0f);
}
