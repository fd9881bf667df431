#pragma once
// Shared expectations for tests.
#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/core/prefs.h"

namespace testkit {

/// Each coordinate within 1e-4 world units.
inline void expectNear(platform::Vec3 a, platform::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

/// The progress a new run starts from: three lives, no coins, damage 1, the first speeds and
/// every upgrade at its first level.
inline void expectNewRunProgress(const platform::PreferenceStore& p) {
    EXPECT_EQ(p.getInt("PlayerLife"), 3);
    EXPECT_EQ(p.getInt("PlayerCoin"), 0);
    EXPECT_EQ(p.getInt("PlayerDamage"), 1);
    EXPECT_FLOAT_EQ(p.getFloat("PlayerMoveSpeed"), 1.3f);
    EXPECT_FLOAT_EQ(p.getFloat("PlayerAttackSpeed"), 0.5f);
    for (const char* key : {"Speed1", "Speed2", "Speed3", "AttackSpeed1", "AttackSpeed2",
                            "AttackSpeed3", "AttackDamage1", "AttackDamage2", "AttackDamage3"})
        EXPECT_EQ(p.getInt(key), 1) << key;
}

}  // namespace testkit
