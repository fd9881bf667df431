// The main menu's stick style and language buttons show which one is in force.
#include <gtest/gtest.h>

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
