// The sound panel by keyboard alone, on the shipped menu: the arrows reach both sliders and
// move them, Enter on Back closes the panel, Escape does too.
#include <gtest/gtest.h>

#include "platform/ui/focus_group.h"
#include "platform/ui/slider.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

void press(testkit::ShippedLevel& l, const char* key) {
    l.t.key(key);
    l.t.step();
}

}  // namespace

TEST(KeyboardFocus, TheSoundPanelIsPlayedWithTheArrowsEnterAndEscape) {
    testkit::ShippedLevel l(0);
    l.t.step();
    for (const char* key : {"Down", "Down", "Down", "Return"})
        press(l, key);  // Start, How.., Sound
    Object* panel = l.t->find("SoundPanel");
    ASSERT_NE(panel, nullptr) << "Enter on Sound opened it";
    const auto* group = panel->getComponent<FocusGroup>();
    press(l, "Down");
    ASSERT_NE(group->focusedObject(), nullptr);
    EXPECT_EQ(group->focusedObject()->name(), "Music");
    press(l, "Left");
    press(l, "Left");
    EXPECT_NEAR(l.t->find("Music")->getComponent<Slider>()->value, 0.8f, 1e-5f);
    EXPECT_NEAR(l.t->prefs().getFloat("Settings", -1), 0.8f, 1e-5f);
    press(l, "Down");
    EXPECT_EQ(group->focusedObject()->name(), "Effects");
    press(l, "Left");
    EXPECT_NEAR(l.t->prefs().getFloat("EffectsVolume", -1), 0.9f, 1e-5f);
    press(l, "Down");
    EXPECT_EQ(group->focusedObject()->name(), "Back");
    press(l, "Return");
    EXPECT_EQ(l.t->find("SoundPanel"), nullptr) << "Back closed it";

    press(l, "Return");  // the menu's focus is still on Sound
    ASSERT_NE(l.t->find("SoundPanel"), nullptr);
    press(l, "Escape");
    EXPECT_EQ(l.t->find("SoundPanel"), nullptr) << "Escape goes back";
    EXPECT_NE(l.t->find("Start"), nullptr) << "and leaves the game running";
}
