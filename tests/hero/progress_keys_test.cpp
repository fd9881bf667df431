/*
 * Checks which stored keys a progress reset rewrites and which it leaves alone, and how strictly
 * the control mode is read from the store.
 */
#include <gtest/gtest.h>

#include "hero/fucking_trash.h"
#include "hero/progress_keys.h"
#include "testkit/expect.h"
#include "testkit/test_engine.h"

using namespace platform;

TEST(ProgressKeys, ResetWritesTheStartValuesAndKeepsThePlayersChoices) {
    testkit::TestEngine t;
    auto& prefs = t->prefs();
    prefs.setString("Control", "true");
    prefs.setFloat("Settings", 0.25f);
    prefs.setInt("PlayerLife", 0);
    prefs.setInt("Speed2", 0);
    prefs.setInt("RunScene", 5);

    // Adding the component is enough to run the reset; no frame has to pass before the store is
    // checked.
    t->createObject("reset").addComponent<FuckingTrash>();

    testkit::expectNewRunProgress(prefs);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.getInt("RunScene", -1), 0) << "a reset leaves nothing to continue";
    EXPECT_TRUE(progress_keys::IsJoystickMode(prefs));
    EXPECT_FLOAT_EQ(prefs.getFloat("Settings", 1), 0.25f);
}

// The comparison is exact: a capital letter, a number or a trailing space all mean button mode,
// and so does a missing key.
TEST(ProgressKeys, OnlyExactlyTrueMeansJoystickMode) {
    PreferenceStore prefs;
    EXPECT_FALSE(progress_keys::IsJoystickMode(prefs));  // absent
    for (const char* v : {"True", "1", "false", "true "}) {
        prefs.setString("Control", v);
        EXPECT_FALSE(progress_keys::IsJoystickMode(prefs)) << v;
    }
    prefs.setString("Control", "true");
    EXPECT_TRUE(progress_keys::IsJoystickMode(prefs));
}
