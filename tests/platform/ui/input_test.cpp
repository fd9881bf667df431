/*
 * Feeds simulated fingers, keys and SDL events to sticks and buttons, and checks what the controls
 * report. A test places its controls, usually steps a frame, then sends input. A finger is known
 * by its id from down to up, and the control it went down on keeps it. Button events run bindings
 * that name a component and a method, and a Counter's hits and misses show which of them ran.
 * Several checks follow the input with no step between, so those effects must be immediate.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_image.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class InputTest : public UiTest {
  protected:
    // The stick is a 200 by 200 square with its top at 500, so its centre lies at (x + 100, 600).
    Joystick& stick(const std::string& name, float x, JoystickStyle style,
                    JoystickRole role = JoystickRole::Move) {
        auto& j = place(name, x, 500, 200, 200).addComponent<Joystick>();
        j.style = style;
        j.role = role;
        return j;
    }
    Button& button(const std::string& name, Rect r, Object* parent = nullptr) {
        return place(name, r.x, r.y, r.w, r.h, parent).addComponent<Button>();
    }
    // The component and the method are given as text, so a misspelt method compiles and shows up
    // only when the test runs.
    static MethodBinding bind(Object& target, const char* method) {
        return {Ref<Object>(&target), "Counter", method};
    }
};

// Move stick centred at (200, 600), aim stick at (1080, 600); both radius 100.
TEST_F(InputTest, TwoFingersMoveBothSticksAtOnce) {
    Joystick& moveStick = stick("Move", 100, JoystickStyle::Fixed);
    Joystick& aimStick = stick("Aim", 980, JoystickStyle::Fixed, JoystickRole::Aim);
    t.step();
    down(1, {200, 600});
    down(2, {1080, 600});
    move(1, {250, 600});
    move(2, {1080, 500});
    t.step();
    // Finger 1 moved 50 of the 100 pixel radius, which reads 0.5. Finger 2 moved 100 pixels up the
    // screen, which reads +1: screen y grows downwards, stick y upwards.
    EXPECT_NEAR(moveStick.Horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(moveStick.Vertical(), 0.0f, 1e-5f);
    EXPECT_NEAR(aimStick.Horizontal(), 0.0f, 1e-5f);
    EXPECT_NEAR(aimStick.Vertical(), 1.0f, 1e-5f);

    up(1, {250, 600});
    t.step();
    EXPECT_EQ(moveStick.Direction(), Vec2{});
    EXPECT_NEAR(aimStick.Vertical(), 1.0f, 1e-5f) << "the other finger still holds its stick";
    // A finger that went down on the aim stick never steers the move stick, wherever it goes.
    move(2, {200, 650});
    EXPECT_EQ(moveStick.Direction(), Vec2{});
    // The finger is now 880 pixels left of the aim stick's centre and 50 below it. Cut to length
    // 1, that is almost wholly left.
    EXPECT_LT(aimStick.Horizontal(), -0.5f);
}

struct DeadZoneCase {
    Vec2 offset;  // logical pixels, y down, radius 100
    Vec2 expected;
};

class DeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

TEST_P(DeadZone, SmallDeflectionsReadZeroAndLargeOnesAreClamped) {
    // The offset is divided by the radius, and a length under 0.15 reads zero: (-10, 10) is about
    // 0.141 long. Beyond the dead zone the value isn't rescaled, so 20 pixels give 0.2 and not
    // something near 0. Lengths over 1 are cut to 1 with the direction kept: (-300, -400) is 500
    // long and gives (-0.6, 0.8).
    Vec2 v = stickValue(GetParam().offset, 100, 0.15f);
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Stick, DeadZone,
    ::testing::Values(DeadZoneCase{{10, 0}, {0, 0}}, DeadZoneCase{{-10, 10}, {0, 0}},
                      DeadZoneCase{{0, -20}, {0, 0.2f}}, DeadZoneCase{{60, 80}, {0.6f, -0.8f}},
                      DeadZoneCase{{300, 0}, {1, 0}}, DeadZoneCase{{-300, -400}, {-0.6f, 0.8f}}));

TEST_F(InputTest, FingerInsideTheDeadZoneLeavesTheStickAtRest) {
    Joystick& j = stick("Move", 100, JoystickStyle::Fixed);
    t.step();
    down(1, {200, 600});
    // The finger is about 11 pixels from the centre. Being held and giving a direction are
    // separate: the stick owns the finger but reads zero.
    move(1, {210, 605});
    EXPECT_TRUE(j.held());
    EXPECT_EQ(j.Direction(), Vec2{});
}

TEST_F(InputTest, FloatingStickSpringsToTheFirstTouchInItsHalf) {
    // With the Settings style the stick takes its behaviour from this stored preference.
    t->prefs().setString(Joystick::kStyleKey, "Floating");
    Joystick& j = stick("Move", 100, JoystickStyle::Settings);
    Object& obj = j.object();
    t.step();
    // This touch is well outside the stick's own square, which spans 100 to 300 by 500 to 700, but
    // inside the left half of the view. The base jumps to the finger, and deflection is then
    // measured from there: 50 pixels to the right read 0.5.
    down(1, {400, 200});
    EXPECT_TRUE(j.held());
    Vec2 base = j.baseCenter(ui->layoutOf(obj));
    EXPECT_NEAR(base.x, 400, 1e-3f);
    EXPECT_NEAR(base.y, 200, 1e-3f);
    move(1, {450, 200});
    EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5f);

    down(2, {900, 200});  // the right half is not this stick's
    move(2, {950, 250});
    EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5f);

    up(1, {450, 200});
    EXPECT_FALSE(j.held());
    EXPECT_EQ(j.baseCenter(ui->layoutOf(obj)), (Vec2{200, 600})) << "back home";

    // The preference changes while the stick is live, and the very next touch must obey it.
    t->prefs().setString(Joystick::kStyleKey, "Fixed");
    down(3, {400, 200});
    EXPECT_FALSE(j.held()) << "a fixed stick only answers touches on itself";
}

TEST_F(InputTest, PressOnAButtonOrPanelNeverReachesTheStickBelow) {
    // A floating stick answers anywhere in its half, so without the button and the panel in the
    // way it would take these touches.
    Joystick& j = stick("Move", 100, JoystickStyle::Floating);
    Button& b = button("Pause", {300, 300, 100, 100});
    Object& panel = place("Panel", 0, 0, 200, 200);
    panel.addComponent<UIImage>();
    t.step();

    down(1, {350, 350});
    // The finger slides off the button into the stick's own ground, yet it stays with the button.
    move(1, {100, 350});
    EXPECT_TRUE(b.pressed());
    EXPECT_FALSE(j.held());

    down(2, {100, 100});
    EXPECT_FALSE(j.held()) << "the panel shields the stick";

    // An image that isn't a raycast target lets touches through. Finger 3 lands inside the same
    // panel and now reaches the stick.
    panel.getComponent<UIImage>()->raycastTarget = false;
    down(3, {150, 150});
    EXPECT_TRUE(j.held());
}

TEST_F(InputTest, ButtonTouchAreaIsLargerThanItsArt) {
    Button& b = button("Small", {600, 340, 40, 40});
    t.step();
    down(1, {585, 360});  // 15 px left of the art
    EXPECT_TRUE(b.pressed());
    up(1, {585, 360});
    down(2, {540, 360});  // 60 px off: beyond the padded area
    EXPECT_FALSE(b.pressed());
}

TEST_F(InputTest, InactiveElementsAreNotHit) {
    Object& panel = place("Panel", 0, 0, 1280, 720);
    Button& b = button("Ok", {600, 300, 100, 100}, &panel);
    t.step();
    // Only the parent is hidden. The button's own flag is untouched, so the hit test has to
    // respect its ancestors, and at once, as no frame runs before the touch.
    panel.setActive(false);
    down(1, {650, 350});
    EXPECT_FALSE(b.pressed());
}

TEST_F(InputTest, ClickBindingsCallMethodsOnlyWhenLiftedOverTheButton) {
    Object& target = t->createObject("Menu");
    auto& counter = target.addComponent<Counter>();
    Button& b = button("Start", {600, 300, 100, 100});
    b.onPress = {bind(target, "Miss")};
    // The same binding is listed twice and must run twice, so one click adds 2 to hits.
    b.onClick = {bind(target, "Hit"), bind(target, "Hit")};
    t.step();

    // onPress runs as the finger goes down, while onClick waits for the lift.
    down(1, {650, 350});
    EXPECT_EQ(counter.misses, 1);
    EXPECT_EQ(counter.hits, 0);
    up(1, {650, 350});
    EXPECT_EQ(counter.hits, 2);

    down(2, {650, 350});
    up(2, {1000, 100});  // slid off before lifting
    EXPECT_EQ(counter.hits, 2);
    EXPECT_FALSE(b.pressed());
}

TEST_F(InputTest, CopiesOfATemplateCallTheirOwnParts) {
    Object& slot = t->createTemplate("Slot");
    slot.addComponent<Counter>();
    auto& b = slot.addComponent<Button>();
    // The binding points at the template itself. Instantiating must turn it towards the copy, or
    // the click would count on the template's counter.
    b.onClick = {bind(slot, "Hit")};
    Object& copy = t->instantiate(slot, root);
    copy.getComponent<Button>()->click(kSourcePointer);
    EXPECT_EQ(copy.getComponent<Counter>()->hits, 1);
    EXPECT_EQ(slot.getComponent<Counter>()->hits, 0);
}

struct BadBinding {
    const char* component;
    const char* method;
    const char* message;
};

class BadBindings : public InputTest, public ::testing::WithParamInterface<BadBinding> {};

TEST_P(BadBindings, AreErrorsThatNameWhatIsWrong) {
    Object& target = t->createObject("Menu");
    auto& counter = target.addComponent<Counter>();
    Object& o = place("Start", 600, 300, 100, 100);
    // The object is hidden before the button is added. That delays the button's creation, and the
    // check made then, until the bindings have been filled in.
    o.setActive(false);
    auto& b = o.addComponent<Button>();
    b.onClick = {{Ref<Object>(&target), GetParam().component, GetParam().method},
                 bind(target, "Hit")};
    o.setActive(true);  // created now: the bindings are checked
    EXPECT_TRUE(t.log().contains(LogLevel::Error, GetParam().message));
    // Bindings are numbered from 1 in the message, so the first in the list is "binding 1".
    EXPECT_TRUE(t.log().contains("'Start' onClick binding 1"));

    b.click(kSourcePointer);
    EXPECT_EQ(counter.hits, 1) << "the good binding still runs";
}

// Each case has one wrong name and one right one, so the message must blame the correct half of
// the binding.
INSTANTIATE_TEST_SUITE_P(Names, BadBindings,
                         ::testing::Values(BadBinding{"Counter", "Hitt", "has no method 'Hitt'"},
                                           BadBinding{"Counterr", "Hit",
                                                      "has no component 'Counterr'"}));

TEST_F(InputTest, KeyboardDrivesTheSticksAndShortcutButtons) {
    Joystick& moveStick = stick("Move", 100, JoystickStyle::Fixed);
    Joystick& aimStick = stick("Aim", 980, JoystickStyle::Fixed, JoystickRole::Aim);
    Button& attack = button("Attack", {1000, 300, 100, 100});
    attack.shortcut = ButtonShortcut::Attack;
    Object& target = t->createObject("Pauser");
    auto& counter = target.addComponent<Counter>();
    Button& pause = button("Pause", {1200, 0, 80, 80});
    pause.shortcut = ButtonShortcut::Pause;
    pause.onClick = {bind(target, "Hit")};
    t.step();

    keyDown(SDLK_w);
    keyDown(SDLK_d);
    keyDown(SDLK_LEFT);
    t.step();
    // W and D together make a diagonal of length 1, not 1.41, so each axis reads 1/√2, about
    // 0.7071. The left arrow steers the aim stick in the same frame without disturbing the move
    // stick.
    EXPECT_NEAR(moveStick.Horizontal(), 0.70710677f, 1e-5f);
    EXPECT_NEAR(moveStick.Vertical(), 0.70710677f, 1e-5f);
    EXPECT_EQ(aimStick.Direction(), (Vec2{-1, 0}));
    keyUp(SDLK_w);
    keyUp(SDLK_d);
    t.step();
    EXPECT_EQ(moveStick.Direction(), Vec2{});

    keyDown(SDLK_SPACE);
    EXPECT_TRUE(attack.pressed());
    keyUp(SDLK_SPACE);
    EXPECT_FALSE(attack.pressed());

    keyDown(SDLK_ESCAPE);
    keyUp(SDLK_ESCAPE);
    // Escape and the back key trigger the same Pause shortcut. The second hit is already counted
    // here, before the back key is released.
    keyDown(SDLK_AC_BACK);
    EXPECT_EQ(counter.hits, 2);
}

TEST_F(InputTest, LosingFocusLetsEverythingGo) {
    Joystick& j = stick("Move", 100, JoystickStyle::Fixed);
    Object& target = t->createObject("Info");
    auto& counter = target.addComponent<Counter>();
    Button& b = button("Attack", {600, 300, 100, 100});
    b.onRelease = {bind(target, "Miss")};
    b.onClick = {bind(target, "Hit")};
    std::vector<bool> focus;
    // The handler records each change, so the test sees both the order and the number of calls.
    input->setFocusHandler([&](bool on) { focus.push_back(on); });
    t.step();
    down(1, {200, 600});
    move(1, {300, 600});
    down(2, {650, 350});
    // The held key matters as well as the finger: if only fingers were let go, A would still steer
    // the move stick.
    keyDown(SDLK_a);
    // An unsaved change gives the flush something to write.
    t->prefs().setInt("SomeKey", 1);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input->handleEvent(e);
    t.step();
    EXPECT_EQ(j.Direction(), Vec2{});
    EXPECT_FALSE(b.pressed());
    // onRelease is bound to Miss and onClick to Hit, so 1 and 0 mean the button was released
    // without a click.
    EXPECT_EQ(counter.misses, 1);
    EXPECT_EQ(counter.hits, 0) << "no click for a finger taken away";
    EXPECT_FALSE(t->prefs().dirty()) << "preferences flushed";
    EXPECT_EQ(focus, std::vector<bool>{false});

    move(1, {300, 500});  // the old finger is gone
    EXPECT_EQ(j.Direction(), Vec2{});
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input->handleEvent(e);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, HidingAHeldControlReleasesIt) {
    Joystick& j = stick("Move", 100, JoystickStyle::Fixed);
    Button& b = button("Attack", {600, 300, 100, 100});
    t.step();
    down(1, {300, 600});
    down(2, {650, 350});
    j.object().setActive(false);
    b.object().setActive(false);
    // Both controls let go inside setActive itself, before any frame runs.
    EXPECT_EQ(j.Direction(), Vec2{});
    EXPECT_FALSE(b.pressed());
    t.step();
    j.object().setActive(true);
    b.object().setActive(true);
    move(1, {300, 500});
    up(2, {650, 350});
    EXPECT_EQ(j.Direction(), Vec2{}) << "a finger is not handed back to a control shown again";
    EXPECT_FALSE(b.pressed());
}

// The game's own aim (the mouse's) only moves the handle: the stick still reads zero, and a
// finger or a key on the stick shows its own value.
TEST_F(InputTest, AShownDirectionMovesTheHandleAloneAndGivesWayToTheStick) {
    Joystick& j = stick("Aim", 980, JoystickStyle::Fixed, JoystickRole::Aim);
    t.step();
    const Rect r = ui->layoutOf(j.object());
    const Vec2 base = r.center();
    // The direction has y up and length 2. It is cut to length 1, so the handle goes 100 pixels up
    // the screen, which is -100 in y.
    j.showDirection({0, 2});
    EXPECT_EQ(j.Direction(), Vec2{});
    EXPECT_NEAR(distance(j.handleCenter(r), base + Vec2{0, -100}), 0, 1e-3f)
        << "up, clamped to the rim";
    keyDown(SDLK_RIGHT);
    t.step();
    EXPECT_NEAR(distance(j.handleCenter(r), base + Vec2{100, 0}), 0, 1e-3f) << "the key wins";
    keyUp(SDLK_RIGHT);
    t.step();
    // The finger lands 50 pixels below the centre at (1080, 600), and the handle follows it there
    // instead of the shown direction.
    down(1, {1080, 650});
    EXPECT_NEAR(distance(j.handleCenter(r), base + Vec2{0, 50}), 0, 1e-3f) << "the finger wins";
    up(1, {1080, 650});
    j.object().setActive(false);
    j.object().setActive(true);
    EXPECT_EQ(j.handleCenter(r), base) << "hiding the stick forgets the shown direction";
}

TEST_F(InputTest, QuitEventAsksTheEngineToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    input->handleEvent(e);
    EXPECT_TRUE(t->quitRequested());
}

}  // namespace
}  // namespace uitest
