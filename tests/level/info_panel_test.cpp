// The information screen (scene 1) as shipped: item buttons fill the shared panel.
#include <gtest/gtest.h>

#include <string>

#include "level/info_panel.h"
#include "platform/ui/ui_module.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

constexpr int kHowToPlay = 1;

// Loads the shipped screen and keeps its panel for the tests. The panel is checked with EXPECT
// because the ASSERT macros return from the function, which a constructor does not allow.
struct InfoScreen : testkit::ShippedLevel {
    infoPanel* panel;
    InfoScreen() : ShippedLevel(kHowToPlay) {
        panel = t->findComponent<infoPanel>();
        EXPECT_NE(panel, nullptr);
    }
    Localization& words() { return t->module<UIModule>()->localization(); }
    // Joins the three labels so that one comparison covers them and a failure prints them
    // together.
    std::string shown() {
        return panel->Name->text + " | " + panel->Duration->text + " | " + panel->Desc->text;
    }
    // Builds the same string from the phrase table in the language set at the time of the call.
    // The item name doubles as the key of its description: ShopBow takes its description from
    // ShopBowDesc.
    std::string expected(const char* name, const char* duration) {
        const std::string n = name;
        return words().phrase(n) + " | " + words().phrase(duration) + " | " +
               words().phrase(n + "Desc");
    }
};

TEST(InfoPanel, KeepsTheLastItemPressedAndFollowsALanguageChange) {
    InfoScreen s;
    ASSERT_TRUE(s.words().setLanguage("en"));
    s.t.step();
    EXPECT_EQ(s.shown(), s.expected("ItemCoin1", "DurationInstant")) << "what the scene set";

    // A different item is pressed first, so the panel has to replace its contents and not just
    // fill them once.
    s.t.click("ItemWheel");
    s.t.step();
    s.t.click("ShopBow");
    s.t.step();
    EXPECT_EQ(s.shown(), s.expected("ShopBow", "DurationRun"));
    EXPECT_EQ(s.panel->Sprite->sprite.name, "shop/bow1_0");
    const std::string english = s.shown();

    ASSERT_TRUE(s.words().setLanguage("ru"));
    s.t.step();
    EXPECT_EQ(s.shown(), s.expected("ShopBow", "DurationRun"));
    // Needed beside the comparison above, because expected() follows the language too: if both
    // languages gave the same text, that comparison would pass without any relabelling.
    EXPECT_NE(s.shown(), english) << "relabelled without another press";
    EXPECT_EQ(s.panel->Sprite->sprite.name, "shop/bow1_0");
}

TEST(InfoPanel, EveryItemOfTheScreenHasItsTextsInBothLanguages) {
    InfoScreen s;
    int items = 0;
    for (const auto& o : s.t->objects()) {
        auto* info = o->getComponent<infoAccessory>();
        if (!info) continue;
        ++items;
        EXPECT_TRUE(info->Sprite) << info->Name;
        for (const char* language : {"en", "ru"}) {
            ASSERT_TRUE(s.words().setLanguage(language));
            for (const std::string& phrase : {info->Name, info->Duration, info->Desc})
                EXPECT_TRUE(s.words().hasPhrase(phrase)) << language << ": " << phrase;
        }
    }
    // Guards against a loop that finds no items and so passes without checking a phrase.
    EXPECT_EQ(items, 14);
}

}  // namespace
