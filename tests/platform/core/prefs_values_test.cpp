// Values in memory: defaults, types, deletion and the dirty flag.
#include <cmath>
#include <limits>

#include "platform/core/prefs_fixture.h"

namespace prefs_test {
namespace {

using platform::PreferenceStore;

// Works on a store that was never opened, since values need no file until they are saved. Without
// an explicit default the getters give 0, 0.0f and an empty string.
TEST(PrefsValues, AbsentKeysGiveTheDefault) {
    PreferenceStore prefs;
    EXPECT_FALSE(prefs.hasKey("Life"));
    EXPECT_EQ(prefs.getInt("Life"), 0);
    EXPECT_EQ(prefs.getInt("Life", 3), 3);
    EXPECT_EQ(prefs.getFloat("Speed"), 0.0f);
    EXPECT_EQ(prefs.getFloat("Speed", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("Lang"), "");
    EXPECT_EQ(prefs.getString("Lang", "en"), "en");
}

// There is no conversion between types: Life holds 3, but asked for as a float it gives the
// default -1.0f and not 3.0f.
TEST(PrefsValues, AskingWithTheWrongTypeGivesTheDefault) {
    PreferenceStore prefs;
    prefs.setFloat("Speed", 2.5f);
    prefs.setInt("Life", 3);
    prefs.setString("Lang", "ru");

    EXPECT_EQ(prefs.getInt("Speed", -1), -1);
    EXPECT_EQ(prefs.getString("Speed", "d"), "d");
    EXPECT_EQ(prefs.getFloat("Life", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("Life", "d"), "d");
    EXPECT_EQ(prefs.getInt("Lang", -1), -1);
    EXPECT_EQ(prefs.getFloat("Lang", -1.0f), -1.0f);

    // The mismatched reads must not have changed or removed the stored values.
    EXPECT_EQ(prefs.getFloat("Speed"), 2.5f);
    EXPECT_EQ(prefs.getInt("Life"), 3);
    EXPECT_EQ(prefs.getString("Lang"), "ru");
}

// A key holds one value with one type, so the earlier float is gone and does not linger beside the
// int.
TEST(PrefsValues, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore prefs;
    prefs.setFloat("Volume", 0.5f);
    prefs.setInt("Volume", 7);
    EXPECT_EQ(prefs.getInt("Volume"), 7);
    EXPECT_EQ(prefs.getFloat("Volume", -1.0f), -1.0f);
}

TEST(PrefsValues, DeleteKeyAndDeleteAll) {
    PreferenceStore prefs;
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.deleteKey("a");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getInt("a", 9), 9);
    EXPECT_TRUE(prefs.hasKey("b"));
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
}

class PrefsDirty : public PrefsTest {
  protected:
    void SetUp() override {
        // Must come first, since file_ is still empty until the base class has set it.
        PrefsTest::SetUp();
        ASSERT_TRUE(prefs_.open(file_));
        prefs_.setInt("Life", 3);
        // Zero and NaN are here for the comparisons in OnlyRealChangesCount, where ordinary float
        // equality would give the wrong answer.
        prefs_.setFloat("Speed", 0.0f);
        prefs_.setFloat("Odd", std::numeric_limits<float>::quiet_NaN());
        prefs_.setString("Lang", "ru");
        ASSERT_TRUE(prefs_.save());
        ASSERT_FALSE(prefs_.dirty());
    }
    PreferenceStore prefs_;
};

TEST_F(PrefsDirty, ChangesMakeItDirtyUntilSaved) {
    prefs_.setInt("Life", 4);
    EXPECT_TRUE(prefs_.dirty());
    ASSERT_TRUE(prefs_.save());
    EXPECT_FALSE(prefs_.dirty());
}

TEST_F(PrefsDirty, OnlyRealChangesCount) {
    struct Case {
        const char* what;
        // A plain function pointer, which works because the lambdas capture nothing and get the
        // store as an argument.
        void (*act)(PreferenceStore&);
        bool dirty;
    };
    // Setting a value counts as a change when its type or its exact float differs. With ==, NaN
    // would look changed each time and -0.0f would look the same as 0.0f; the table expects the
    // opposite of both. A new key set to 0 is a change although getInt would have returned 0
    // anyway, because hasKey now differs.
    const Case cases[] = {
        {"same int", [](PreferenceStore& p) { p.setInt("Life", 3); }, false},
        {"same string", [](PreferenceStore& p) { p.setString("Lang", "ru"); }, false},
        {"same float", [](PreferenceStore& p) { p.setFloat("Speed", 0.0f); }, false},
        {"NaN again",
         [](PreferenceStore& p) { p.setFloat("Odd", std::numeric_limits<float>::quiet_NaN()); },
         false},
        {"delete absent key", [](PreferenceStore& p) { p.deleteKey("Nope"); }, false},
        {"new key", [](PreferenceStore& p) { p.setInt("New", 0); }, true},
        {"other int", [](PreferenceStore& p) { p.setInt("Life", 2); }, true},
        {"negative zero", [](PreferenceStore& p) { p.setFloat("Speed", -0.0f); }, true},
        {"same number, other type", [](PreferenceStore& p) { p.setInt("Speed", 0); }, true},
        {"other string", [](PreferenceStore& p) { p.setString("Lang", "en"); }, true},
        {"delete key", [](PreferenceStore& p) { p.deleteKey("Life"); }, true},
        {"delete all", [](PreferenceStore& p) { p.deleteAll(); }, true},
    };
    for (const Case& c : cases) {
        // Opening again drops the previous case's unsaved change and clears the flag. No case
        // saves, so they all start from the same file.
        ASSERT_TRUE(prefs_.open(file_));
        c.act(prefs_);
        EXPECT_EQ(prefs_.dirty(), c.dirty) << c.what;
    }
}

TEST_F(PrefsDirty, DeleteAllOnAnEmptyStoreIsNoChange) {
    // Removes the four saved entries and is itself a change. After the save, the second call finds
    // nothing to remove and must leave the flag clear.
    prefs_.deleteAll();
    ASSERT_TRUE(prefs_.save());
    prefs_.deleteAll();
    EXPECT_FALSE(prefs_.dirty());
}

TEST_F(PrefsDirty, OpeningStartsClean) {
    prefs_.setInt("Life", 9);
    // Life goes back from 9 to the saved 3, so memory matches the file and there is nothing left
    // to save.
    ASSERT_TRUE(prefs_.open(file_));
    EXPECT_FALSE(prefs_.dirty());
    EXPECT_EQ(prefs_.getInt("Life"), 3) << "unsaved changes are dropped by open()";
}

}  // namespace
}  // namespace prefs_test
