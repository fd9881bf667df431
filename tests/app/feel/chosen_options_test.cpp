// The main menu's aiming mode, stick style and language buttons show which one is in force.
#include <gtest/gtest.h>

#include "hero/progress_keys.h"
#include "platform/ui/options.h"
#include "platform/ui/ui_image.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

bool lit(testkit::ShippedLevel& l, const char* name) {
    const Object* o = l.t->find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return false;
    const Color c = o->getComponent<UIImage>()->color;
    const Color on = JoystickStyleOption{}.chosenColor;
    return c.r == on.r && c.g == on.g && c.b == on.b;
}

}  // namespace

TEST(ChosenOptions, TheAimingModeInForceIsTheOneShown) {
    testkit::ShippedLevel l(0);
    l.t.step();
    // A fresh start aims with the button; pressing the option switches to the other mode.
    EXPECT_NE(l.t->find("AimButton"), nullptr);
    EXPECT_EQ(l.t->find("AimJoystick"), nullptr);
    l.t.click("AimButton");
    l.t.step(2);
    EXPECT_EQ(l.t->find("AimButton"), nullptr);
    EXPECT_NE(l.t->find("AimJoystick"), nullptr);
    EXPECT_EQ(l.t->prefs().getString(progress_keys::Control, ""), "true");
}

TEST(ChosenOptions, TheStickStyleAndLanguageInForceAreLit) {
    testkit::ShippedLevel l(0);
    l.t.step();
    EXPECT_TRUE(lit(l, "Fixed"));
    EXPECT_FALSE(lit(l, "Floating"));
    l.t.click("Floating");
    l.t.step(2);
    EXPECT_FALSE(lit(l, "Fixed"));
    EXPECT_TRUE(lit(l, "Floating"));

    l.t.click("Language");  // English first, whatever the machine's own language
    l.t.step(2);
    l.t.click("English");
    l.t.step(2);
    l.t.click("Language");
    l.t.step(2);
    EXPECT_TRUE(lit(l, "English"));
    EXPECT_FALSE(lit(l, "Russian"));
    l.t.click("Russian");
    l.t.step(2);
    l.t.click("Language");
    l.t.step(2);
    EXPECT_FALSE(lit(l, "English"));
    EXPECT_TRUE(lit(l, "Russian"));
}
