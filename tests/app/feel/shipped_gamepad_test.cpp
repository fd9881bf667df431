// A gamepad on the shipped scenes: in the main menu the left stick and A work the menu; with
// Sand 4's shop open in play the left stick stays the hero's and the d-pad works the shop.
#include <gtest/gtest.h>

#include "level/merchant_arrived.h"
#include "level/time_manager.h"
#include "platform/ui/focus_group.h"
#include "testkit/shipped_level.h"
#include "testkit/virtual_pad.h"

namespace {

using namespace platform;

constexpr int kSand4 = 5;

struct PadLevel : testkit::GamepadSubsystem, testkit::ShippedLevel {
    explicit PadLevel(int scene) : ShippedLevel(scene) {
        pad.plugIn();
        t.step();
    }
    void pushLeftStick(float x, float y, int frames = 3) {
        pad.leftStick(x, y);
        t.step(frames);
        pad.leftStick(0, 0);
        t.step();
    }
    void tap(SDL_GameControllerButton b) {
        pad.button(b, true);
        t.step();
        pad.button(b, false);
        t.step();
    }
    testkit::VirtualPad pad;
};

const char* focusedName(const FocusGroup& g) {
    return g.focusedObject() ? g.focusedObject()->name().c_str() : "-";
}

TEST(ShippedGamepad, TheLeftStickAndAWorkTheMainMenu) {
    PadLevel l(0);
    ASSERT_TRUE(l.ok) << SDL_GetError();
    const auto* menu = l.t->find("Menu")->getComponent<FocusGroup>();
    for (const char* then : {"Start", "HowToPlay", "Sound"}) {
        l.pushLeftStick(0, 1);
        EXPECT_STREQ(focusedName(*menu), then);
    }
    l.tap(SDL_CONTROLLER_BUTTON_A);
    Object* panel = l.t->find("SoundPanel");
    ASSERT_NE(panel, nullptr) << "A on Sound opened it";
    const auto* sound = panel->getComponent<FocusGroup>();
    l.pushLeftStick(0, 1);
    l.pushLeftStick(0, 1);
    EXPECT_STREQ(focusedName(*sound), "Effects") << "the panel over the menu takes the stick";
    l.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(l.t->find("SoundPanel"), nullptr) << "B goes back";
}

TEST(ShippedGamepad, TheLeftStickStepsTheFocusOfEveryScreenThatCoversTheHerosStick) {
    const struct {
        int scene;
        const char* group;
        bool start;             ///< opened by the gamepad's Start
        const char* show = "";  ///< a panel of the HUD shown as the game shows it
    } cases[] = {
        {1, "Guide", false},                 // how to play, with its item info
        {2, "PausePanel", true},             // Sand 1's pause, over the HUD's sticks
        {2, "GameOver", false, "GameOver"},  // and its game over
        {17, "Credits", false},              // the end's roll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        PadLevel l(c.scene);
        ASSERT_TRUE(l.ok) << SDL_GetError();
        if (c.start) l.tap(SDL_CONTROLLER_BUTTON_START);
        if (*c.show) {
            Object* shown = l.t->find("HUD")->find(c.show);
            ASSERT_TRUE(shown);
            shown->setActive(true);
        }
        l.t.step();
        Object* panel = l.t->find(c.group);
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        const auto* group = panel->getComponent<FocusGroup>();
        l.pushLeftStick(0, 1);
        EXPECT_STRNE(focusedName(*group), "-");
    }
}

TEST(ShippedGamepad, WithTheShopOpenInPlayTheLeftStickMovesTheHeroAndTheDPadTheShop) {
    PadLevel l(kSand4);
    ASSERT_TRUE(l.ok) << SDL_GetError();
    auto* timer = l.t->findComponent<TimeManager>();
    ASSERT_TRUE(timer && timer->Merchant);
    timer->timeLeft = 0;  // cleared: the merchant walks in
    Object& shop = *timer->Merchant->getComponent<MerchantArrived>()->ShopUI;
    for (int i = 0; i < 3000 && !shop.activeInHierarchy(); ++i) l.t.step();
    ASSERT_TRUE(shop.activeInHierarchy()) << "the shop opened where the hero stands";
    const auto* group = shop.getComponent<FocusGroup>();

    const float x0 = l.hero()->transform().position().x;
    l.pushLeftStick(1, 0, 10);
    EXPECT_GT(l.hero()->transform().position().x, x0 + 0.05f) << "the stick moves the hero";
    EXPECT_STREQ(focusedName(*group), "-") << "and shows no focus";

    l.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_STRNE(focusedName(*group), "-") << "the d-pad shows the shop's focus";
    const std::string first = focusedName(*group);
    l.pushLeftStick(-1, 0, 10);
    EXPECT_EQ(focusedName(*group), first) << "the stick still only moves the hero";
    l.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_NE(focusedName(*group), first) << "the d-pad moves the focus";
    EXPECT_TRUE(shop.activeInHierarchy());
}

}  // namespace
