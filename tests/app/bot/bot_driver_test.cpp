// The menu's demo: 30 s without a press on the main menu hands over to the bot, on a copy of
// the preference file; the next key gives the controls and the player's file back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/bot_driver.h"
#include "platform/input/input_module.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

// Follows one demo from start to end: idle wait, takeover by the bot, a change to the preferences,
// a key press, and the check that the saved value survived.
TEST(MenuDemo, StartsAfterThirtyIdleSecondsAndLeavesTheSavedProgressAlone) {
    testkit::TestEngine t;
    auto& input = t->addModule(std::make_unique<InputModule>(t.engine()));
    t->scenes().set(0, "MainMenu", [](Engine& e) { e.createObject("Menu"); });
    const std::filesystem::path prefs = ::testing::TempDir() + "menu_demo_prefs.txt";
    std::filesystem::remove(prefs);
    ASSERT_TRUE(t->prefs().open(prefs));
    t->prefs().setInt("PlayerCoin", 7);
    // Saved to disk before the demo, so that 7 is the value that must come back.
    ASSERT_TRUE(t->prefs().save());
    t->loadScene(0);

    app::Options windowed;
    app::BotDriver driver(windowed, 1);
    // Steps whole frames until the unscaled clock has moved on by `seconds`, calling the driver
    // before each one. The last frame may run slightly over.
    auto play = [&](double seconds) {
        const double until = t->time().unscaledTime + seconds;
        while (t->time().unscaledTime < until) {
            driver.beforeFrame(t.engine());
            t.step();
        }
    };
    // 29 s and then 2 more leave a second's margin on either side of the 30 s limit.
    play(29);
    EXPECT_FALSE(t->scriptedInput().active) << "not yet";
    play(2);
    EXPECT_TRUE(t->scriptedInput().active) << "the bot has the controls";
    // A different path shows that the demo works on another file, so the 0 set below does not
    // reach the player's.
    EXPECT_NE(t->prefs().path(), prefs);
    t->prefs().setInt("PlayerCoin", 0);  // the demo's run spends and loses
    play(1);

    // The press enters through the input module as an SDL event, and the short play gives the
    // driver frames in which to notice it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    input.handleEvent(key);
    play(0.1);
    EXPECT_FALSE(t->scriptedInput().active) << "the player has the controls back";
    EXPECT_EQ(t->prefs().path(), prefs);
    EXPECT_EQ(t->prefs().getInt("PlayerCoin"), 7);
    EXPECT_TRUE(t.log().contains(LogLevel::Info, "demo: back to the menu"));
    // Were the 31 s before the key still counted, these 20 would pass the limit and start the demo
    // again.
    play(20);
    EXPECT_FALSE(t->scriptedInput().active) << "idle time counts again from the key";
    driver.stop(t.engine());
    std::filesystem::remove(prefs);
}

// Either option alone must keep the demo off, so each gets its own engine and driver.
TEST(MenuDemo, NeverWithAScriptOrHeadless) {
    for (const char* why : {"script", "headless"}) {
        testkit::TestEngine t;
        t->scenes().set(0, "MainMenu", [](Engine& e) { e.createObject("Menu"); });
        t->loadScene(0);
        app::Options o;
        // The std::string makes this compare text; two plain character pointers would compare
        // addresses.
        if (why == std::string("script"))
            o.input = "some-script.txt";
        else
            o.headless = true;
        app::BotDriver driver(o, 1);
        // 2400 steps are 40 s at 60 frames per second, well past the 30 s limit.
        for (int i = 0; i < 60 * 40; ++i) {
            driver.beforeFrame(t.engine());
            t.step();
        }
        EXPECT_FALSE(t->scriptedInput().active) << why;
    }
}

}  // namespace
