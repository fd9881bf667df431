#pragma once
// Shared expectations for tests.
#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace testkit {

/// Each coordinate within 1e-4 world units.
inline void expectNear(platform::Vec3 a, platform::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace testkit
