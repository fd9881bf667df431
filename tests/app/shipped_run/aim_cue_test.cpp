// The aim cue of the shipped hero on Sand 1: where the mouse aims in joystick mode, a
// crosshair at the pointer instead of the system cursor, drawn only over the arena.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/shipped_run/shipped_game.h"
#include "hero/aim_cue.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_module.h"

using namespace platform;

namespace {

constexpr int kSand1 = 2;
constexpr Vec2 kArena{950, 250};  // up and right of the hero, clear of the interface

void joystickMode(PreferenceStore& p) {
    p.setString("Control", "true");
}

struct Cue {
    explicit Cue(shipped::Game& game) : g(game) {}

    void mouseTo(Vec2 p) {
        g.t().mouseTo(p.x, p.y);
        g.step();
    }
    Object* crossHair() { return g.at("Run/HUD/CrossHair"); }
    bool shown() { return crossHair() && crossHair()->activeInHierarchy(); }
    bool cursorShown() { return g->module<RenderModule>()->cursorShown(); }
    Rect layout(std::string_view path) { return g->module<UIModule>()->layoutOf(*g.at(path)); }
    /// How bright the drawn frame is at the pointer's pixel (the crosshair's middle).
    int brightnessAt(Vec2 p) {
        const Image shot = g->module<RenderModule>()->capture();
        const std::uint32_t px = shot.pixels.at(static_cast<size_t>(p.y) * shot.width + p.x);
        return static_cast<int>((px >> 24) + ((px >> 16) & 0xff) + ((px >> 8) & 0xff));
    }
    /// The way the aim stick's handle sits from its base, y up.
    Vec2 handleOffset() {
        const Rect r = layout("Run/HUD/JoystickAttack");
        const auto* stick = g.at("Run/HUD/JoystickAttack")->getComponent<Joystick>();
        const Vec2 d = stick->handleCenter(r) - stick->baseCenter(r);
        return {d.x / Joystick::radius(r), -d.y / Joystick::radius(r)};
    }

    shipped::Game& g;
};

TEST(ShippedAimCue, OverTheArenaACrosshairTakesTheCursorsPlaceAndBrightensWhileShooting) {
    shipped::Game g(kSand1, joystickMode);
    Cue cue(g);
    ASSERT_NE(cue.crossHair(), nullptr);
    EXPECT_FALSE(cue.shown()) << "no crosshair before the mouse is used";
    EXPECT_TRUE(cue.cursorShown());

    cue.mouseTo(kArena);
    ASSERT_TRUE(cue.shown());
    EXPECT_FALSE(cue.cursorShown()) << "the crosshair stands in for the cursor";
    const Rect at = cue.layout("Run/HUD/CrossHair");
    EXPECT_NEAR(at.center().x, kArena.x, 0.5f);
    EXPECT_NEAR(at.center().y, kArena.y, 0.5f);
    // The stick's handle leans the way the arrows would go: right and a little up.
    const Vec2 idle = cue.handleOffset();
    EXPECT_GT(idle.x, 0.3f);
    EXPECT_GT(idle.y, 0.05f);
    EXPECT_LT(idle.length(), 0.9f) << "half-way while the button is up";
    const int idleBright = cue.brightnessAt(kArena);

    g.t().mouseButton(true);
    g.step();
    EXPECT_TRUE(cue.shown());
    EXPECT_GT(cue.brightnessAt(kArena), idleBright + 30) << "brighter while the button is held";
    EXPECT_NEAR(cue.handleOffset().length(), 1, 0.01f) << "all the way while shooting";
    g.t().mouseButton(false);
    g.step();
    EXPECT_EQ(cue.brightnessAt(kArena), idleBright);

    // Gone where the keys aim: nothing of it is drawn at the pointer any more.
    g.t().setAim(1, 0);
    g.step();
    EXPECT_FALSE(cue.shown()) << "the arrow keys took the aim";
    EXPECT_TRUE(cue.cursorShown());
    EXPECT_NE(cue.brightnessAt(kArena), idleBright);
    g.t().setAim(0, 0);
    cue.mouseTo(kArena + Vec2{10, 0});
    EXPECT_TRUE(cue.shown()) << "the mouse leads again once moved";
}

TEST(ShippedAimCue, TheCursorIsBackOverTheInterfaceInPauseWithoutFocusAndInTheMenu) {
    shipped::Game g(kSand1, joystickMode);
    Cue cue(g);
    cue.mouseTo(kArena);
    ASSERT_TRUE(cue.shown());

    cue.mouseTo(cue.layout("Run/HUD/PauseButton").center());
    EXPECT_FALSE(cue.shown()) << "over the pause button";
    EXPECT_TRUE(cue.cursorShown());
    cue.mouseTo(cue.layout("Run/HUD/JoystickAttack").center());
    EXPECT_FALSE(cue.shown()) << "over the aim stick";
    cue.mouseTo(kArena);
    EXPECT_TRUE(cue.shown());

    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    g->module<InputModule>()->handleEvent(leave);
    g.step();
    EXPECT_FALSE(cue.shown()) << "the mouse left the window";
    cue.mouseTo(kArena);
    EXPECT_TRUE(cue.shown()) << "and came back";

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    g->module<InputModule>()->handleEvent(lost);
    g.step();
    EXPECT_FALSE(cue.shown()) << "the window lost the focus";
    EXPECT_TRUE(cue.cursorShown());
    // Back in focus, the game waits paused under its panel: still the cursor.
    SDL_Event back = lost;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    g->module<InputModule>()->handleEvent(back);
    cue.mouseTo(kArena);
    ASSERT_TRUE(g.at("Run/HUD/PausePanel")->activeInHierarchy());
    EXPECT_FALSE(cue.shown()) << "the pause panel covers the arena";
    EXPECT_TRUE(cue.cursorShown());
    g.t().click("Resume");
    cue.mouseTo(kArena);
    EXPECT_TRUE(cue.shown()) << "back in play";

    g.t().key("Escape");
    g.step();
    g.t().click("PauseMenu");
    g.step(5);
    EXPECT_EQ(g->activeSceneIndex(), 0);
    cue.mouseTo({640, 500});
    EXPECT_TRUE(cue.cursorShown()) << "the menu has the system cursor";
}

TEST(ShippedAimCue, ButtonModeKeepsTheSystemCursor) {
    shipped::Game g(kSand1);
    Cue cue(g);
    cue.mouseTo(kArena);
    g.t().mouseButton(true);
    g.step();
    EXPECT_FALSE(cue.shown());
    EXPECT_TRUE(cue.cursorShown());
}

}  // namespace
