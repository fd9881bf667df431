// The mouse as a pointer of its own: which device the player used last, and whether the mouse
// lies on the interface or over the world.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_image.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Feeds made-up SDL mouse events straight into the input module and reads the outcome back in two
// ways: mouseLeads() tells whether the mouse was the last device used for a stick, and
// mouseOffInterface() whether it also lies over the world.
class MouseTest : public UiTest {
  protected:
    // SDL_Event is a union, so the point has to go in through the member that fits the type:
    // motion for a move, button for a press or release. Fractions of p are cut off. The default
    // `which` of 0 stands for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
    static SDL_Event mouseEvent(Uint32 type, Vec2 p, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<Sint32>(p.x);
            e.motion.y = static_cast<Sint32>(p.y);
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(p.x);
            e.button.y = static_cast<Sint32>(p.y);
        }
        return e;
    }
    // Without a render module window points are logical pixels.
    void mouseMove(Vec2 p, Uint32 which = 0) {
        input->handleEvent(mouseEvent(SDL_MOUSEMOTION, p, which));
    }
    void mouseDown(Vec2 p, Uint32 which = 0) {
        input->handleEvent(mouseEvent(SDL_MOUSEBUTTONDOWN, p, which));
    }
    void mouseUp(Vec2 p, Uint32 which = 0) {
        input->handleEvent(mouseEvent(SDL_MOUSEBUTTONUP, p, which));
    }
    // Empty while the interface claims the mouse; otherwise its point and whether the button is
    // held.
    std::optional<InputModule::Mouse> aimingMouse() {
        return ui->mouseOffInterface(InputStick::Aim);
    }
};

TEST_F(MouseTest, TheDeviceUsedLastLeads) {
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim)) << "no mouse used yet";
    mouseMove({700, 300});
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));
    EXPECT_EQ(input->mouseLeads(InputStick::Aim)->point, (Vec2{700, 300}));
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim)->held);

    keyDown(SDLK_LEFT);  // the arrows aim: they come after the mouse
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    keyUp(SDLK_LEFT);
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim)) << "letting a key go is no new use";
    // A press counts as a use of its own, so it brings the mouse back without any motion.
    mouseDown({710, 300});
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));
    EXPECT_TRUE(input->mouseLeads(InputStick::Aim)->held);

    // The lead is kept for each stick apart: W takes Move from the mouse and leaves Aim with it.
    keyDown(SDLK_w);  // WASD moves: the mouse still aims
    EXPECT_TRUE(input->mouseLeads(InputStick::Aim));
    EXPECT_FALSE(input->mouseLeads(InputStick::Move));
    keyUp(SDLK_w);

    // The mouse button is still down here, yet the finger takes the lead: a held button is no new
    // use.
    down(1, {300, 300});  // a finger
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    up(1, {300, 300});
    mouseUp({710, 300});
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim)->held);

    // Scripted input is set on the test engine and checked after a step, while the SDL events
    // above are handled within the call.
    t.setAim(1, 0);  // a script's aim stick
    t.step();
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    t.mouseTo(100, 200);
    t.mouseButton(true);
    t.step();
    ASSERT_TRUE(input->mouseLeads(InputStick::Aim));
    EXPECT_EQ(input->mouseLeads(InputStick::Aim)->point, (Vec2{100, 200}));
    EXPECT_TRUE(input->mouseLeads(InputStick::Aim)->held);
}

// SDL sends mouse events of its own for touches and marks them with SDL_TOUCH_MOUSEID. Counting
// them would make every touch look like a move of the mouse.
TEST_F(MouseTest, MouseEventsMadeUpForTouchesAreNotTheMouse) {
    Button& b = place("Button", 600, 300, 100, 100).addComponent<Button>();
    t.step();
    mouseMove({650, 350}, SDL_TOUCH_MOUSEID);
    mouseDown({650, 350}, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
    EXPECT_FALSE(b.pressed()) << "the finger itself presses, not its echo";
    mouseUp({650, 350}, SDL_TOUCH_MOUSEID);

    // A real move makes the mouse lead and the finger then takes over, so only a counted echo
    // could make it lead again.
    mouseMove({100, 100});
    down(1, {900, 100});
    mouseMove({100, 110}, SDL_TOUCH_MOUSEID);  // the finger's echo does not bring the mouse back
    EXPECT_FALSE(input->mouseLeads(InputStick::Aim));
}

// Who owns a press is settled where it begins and holds until the release, wherever the pointer
// goes meanwhile.
TEST_F(MouseTest, TheInterfaceKeepsTheMouseForItself) {
    Button& b = place("Button", 600, 300, 100, 100).addComponent<Button>();
    Object& target = t->createObject("Target");
    auto& counter = target.addComponent<Counter>();
    b.onClick = {{Ref<Object>(&target), "Counter", "Hit"}};
    place("Panel", 0, 0, 300, 100).addComponent<UIImage>();
    auto& aimStick = place("Aim", 980, 500, 200, 200).addComponent<Joystick>();
    aimStick.role = JoystickRole::Aim;
    t.step();

    struct Case {
        const char* where;
        Vec2 point;
        bool offInterface;
    };
    const Case cases[] = {
        {"the arena", {400, 400}, true},
        {"a button", {650, 350}, false},
        {"a panel", {100, 50}, false},
        {"the aim stick", {1080, 600}, false},
    };
    // Each round hovers, presses, drags and releases. After the drag the pointer lies at the same
    // arena point in every case, so the last check depends only on where the press began. The
    // release lets the next round start by hovering, with no button held.
    for (const Case& c : cases) {
        mouseMove(c.point);
        EXPECT_EQ(aimingMouse().has_value(), c.offInterface) << "hovering over " << c.where;
        mouseDown(c.point);
        EXPECT_EQ(aimingMouse().has_value(), c.offInterface) << "pressed on " << c.where;
        mouseMove({400, 450});  // dragged off onto the arena: the press still belongs there
        EXPECT_EQ(aimingMouse().has_value(), c.offInterface) << "dragged from " << c.where;
        mouseUp({400, 450});
    }
    EXPECT_EQ(counter.hits, 0) << "the press on the button was let go off it";

    // The stick spans 980 to 1180 by 500 to 700, so the press lands on its centre and the drag
    // goes up by its radius of 100. Screen y grows downwards but Vertical() upwards, hence +1.
    mouseDown({1080, 600});  // the mouse drags the aim stick as a finger would
    mouseMove({1080, 500});
    EXPECT_NEAR(aimStick.Vertical(), 1, 1e-5f);
    mouseUp({1080, 500});

    // The reverse of the drags above: a press begun on the arena goes on aiming, and the button
    // under the pointer ignores it.
    mouseDown({400, 400});  // pressed on the arena, then dragged over the button
    mouseMove({650, 350});
    ASSERT_TRUE(aimingMouse());
    EXPECT_TRUE(aimingMouse()->held);
    EXPECT_EQ(aimingMouse()->point, (Vec2{650, 350}));
    EXPECT_FALSE(b.pressed());
}

// Mouse and finger make the same move, from (400, 300) to (500, 300), so the device alone decides
// whether the stick is caught.
TEST_F(MouseTest, FloatingSticksCatchFingersButNotTheMouse) {
    t->prefs().setString(Joystick::kStyleKey, "Floating");
    auto& moveStick = place("Move", 100, 500, 200, 200).addComponent<Joystick>();
    t.step();
    mouseDown({400, 300});  // in the stick's half, away from its home
    mouseMove({500, 300});
    EXPECT_FALSE(moveStick.held());
    EXPECT_TRUE(aimingMouse());
    // End the mouse's press, so that the stick's answer below comes from the finger alone.
    mouseUp({500, 300});

    down(1, {400, 300});
    move(1, {500, 300});
    EXPECT_TRUE(moveStick.held());
    EXPECT_GT(moveStick.Horizontal(), 0.5f);
}

// The button may come up while another window has the focus and no release event arrives here. So
// the loss itself must clear `held`, while the mouse keeps the lead and its place over the world.
TEST_F(MouseTest, LosingTheFocusLetsTheButtonGo) {
    mouseDown({400, 400});
    ASSERT_TRUE(aimingMouse());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input->handleEvent(e);
    ASSERT_TRUE(aimingMouse());
    EXPECT_FALSE(aimingMouse()->held);
}

}  // namespace
}  // namespace uitest
