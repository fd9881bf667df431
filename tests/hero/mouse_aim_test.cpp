// Joystick mode on a desktop: the mouse aims the hero's arrows at the pointer and shoots on the
// fire clock while its button is held; the keys, the sticks and button mode are as before.
#include <cmath>
#include <string>

#include "hero/mouse_aim.h"
#include "hero_rig.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

namespace hero_test {
namespace {

float headingOf(const Object& arrow) {
    const Vec2 v = arrow.getComponent<Rigidbody2D>()->velocity();
    return std::atan2(v.y, v.x) * kRadToDeg;
}

// The camera at (2, 1) shows 60 logical pixels per world unit: the view's centre, (640, 360)
// in a 1280 x 720 window, is (2, 1).
constexpr Vec2 kCamera{2, 1};

class MouseAimTest : public ::testing::Test, public HeroRig {
  protected:
    explicit MouseAimTest(int windowWidth = 1280) : width_(static_cast<float>(windowWidth)) {
        std::string error;
        auto render = RenderModule::create({.headless = true, .windowWidth = windowWidth}, error);
        EXPECT_TRUE(render) << error;
        t->addModule(std::move(render));
        ui = &t->addModule(std::make_unique<UIModule>(t.engine()));
        input = t->module<InputModule>();
        Object& camera = t->createObject("Main Camera");
        camera.addComponent<Camera>();
        camera.transform().setPosition({kCamera.x, kCamera.y, 0});
    }

    /// The hero at (0.5, 0) in joystick mode (its cross-hair, where arrows leave, at (1, 0)), its
    /// interface a tree of the screen: the sticks in the lower corners, a pause button in the upper
    /// right one. `fireRate` 0: a shot in every frame.
    void makeDesktopHero(float fireRate = 0.5f, bool joystick = true) {
        if (joystick) joystickMode();
        makeHero({0.5f, 0, 0});
        attack->fireRate = fireRate;
        Object& root = hud->object();
        root.addComponent<UIRoot>();
        placeOnScreen(moveStick->object(), {100, 500, 200, 200});
        placeOnScreen(aimStick->object(), {980, 500, 200, 200});
        Object& pause = t->createObject("Pause", &root);
        placeOnScreen(pause, {1180, 20, 80, 80});
        pause.addComponent<Button>();
        t.step();  // the first frame draws, and so fixes the camera's view
    }
    static void placeOnScreen(Object& o, Rect r) {
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.w, r.h};
    }
    /// The logical pixel that shows `world`: the view is 720 high and as wide as the window.
    Vec2 pixelOf(Vec2 world) const {
        return {width_ / 2 + (world.x - kCamera.x) * 60, 360 - (world.y - kCamera.y) * 60};
    }
    void mouseAt(Vec2 pixel) { t.mouseTo(pixel.x, pixel.y); }
    /// The newest live arrow, or null.
    Object* lastArrow() {
        const auto shots = liveArrows();
        return shots.empty() ? nullptr : shots.back();
    }

    UIModule* ui = nullptr;
    InputModule* input = nullptr;

  private:
    float width_;
};

class WideMouseAimTest : public MouseAimTest {
  protected:
    WideMouseAimTest() : MouseAimTest(1560) {}
};

TEST(MouseAim, DirectionFromTheHeroToThePointer) {
    EXPECT_EQ(mouse_aim::Direction({1, 1, 5}, {4, 5}), (Vec2{0.6f, 0.8f}));
    EXPECT_EQ(mouse_aim::Direction({1, 1, 0}, {1, 1}), Vec2{}) << "on the hero: no direction";
}

TEST_F(MouseAimTest, ArrowsFlyThroughThePointer) {
    makeDesktopHero(0);
    struct Case {
        Vec2 world;  // where the pointer is
        float heading;
    };
    const Case cases[] = {
        {{4, 0}, 0}, {{1, 3}, 90}, {{-2, 3}, 135}, {{1, -2}, -90}, {{-3, -4}, -135},
    };
    mouseAt(pixelOf(cases[0].world));
    t.mouseButton(true);
    for (const Case& c : cases) {
        mouseAt(pixelOf(c.world));
        t.step();
        Object* shot = lastArrow();
        ASSERT_TRUE(shot);
        EXPECT_NEAR(headingOf(*shot), c.heading, 0.01f) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(shot->transform().rotationZ(), c.heading, 0.01f);
    }
    EXPECT_NEAR(anim->GetFloat("HorizontalAttack"), -std::sqrt(0.5f), 1e-5f);

    attack->isShotGun = true;  // the spread's centre follows the pointer too
    const int before = arrows();
    mouseAt(pixelOf({1, 5}));
    t.step();
    EXPECT_EQ(arrows(), before + 3);
    EXPECT_NEAR(attack->FirePoint->transform().rotationZ(), 90, 0.01f);
}

TEST_F(WideMouseAimTest, AWideViewMapsThePointerThroughItsOwnCamera) {
    makeDesktopHero(0);
    mouseAt(pixelOf({-2, 3}));
    t.mouseButton(true);
    t.step();
    ASSERT_TRUE(lastArrow());
    EXPECT_NEAR(headingOf(*lastArrow()), 135, 0.01f);
}

TEST_F(MouseAimTest, TheButtonShootsOnTheFireClockAndOnlyWhileHeld) {
    makeDesktopHero();
    mouseAt(pixelOf({1, 4}));  // hovering: the hero aims nowhere yet
    t.step(60);
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sounds(), 0);

    t.mouseButton(true);
    t.step(100);  // two seconds: one shot a tick, 0.5 s apart, as with the stick
    EXPECT_EQ(arrows(), 4);
    EXPECT_GT(sounds(), 0);

    t.mouseButton(false);
    t.step(100);
    EXPECT_EQ(arrows(), 4);
}

TEST_F(MouseAimTest, APointerOnTheInterfaceNeitherAimsNorShoots) {
    makeDesktopHero(0);
    const Vec2 onControls[] = {{1080, 600}, {1220, 60}};  // the aim stick's centre, pause
    for (Vec2 p : onControls) {
        mouseAt(p);
        t.mouseButton(true);
        t.step(5);
        t.mouseButton(false);
        t.step();
    }
    EXPECT_EQ(arrows(), 0);

    // The mouse drags the aim stick itself: the stick's direction wins over the pointer's.
    mouseAt({1080, 600});
    t.mouseButton(true);
    mouseAt({1080, 500});
    t.step();
    ASSERT_TRUE(lastArrow());
    EXPECT_NEAR(headingOf(*lastArrow()), 90, 0.01f);
}

TEST_F(MouseAimTest, TheStickUsedAfterTheMouseAimsAndTheMouseTakesItBack) {
    makeDesktopHero(0);
    mouseAt(pixelOf({4, 0}));
    t.mouseButton(true);
    t.step();
    EXPECT_NEAR(headingOf(*lastArrow()), 0, 0.01f);

    t.setAim(0, -1);  // the arrow keys or a gamepad's right stick, as a script gives them
    t.step();
    EXPECT_NEAR(headingOf(*lastArrow()), -90, 0.01f) << "the button is still held";

    mouseAt(pixelOf({1, 3}));
    t.step();
    EXPECT_NEAR(headingOf(*lastArrow()), 90, 0.01f);
}

TEST_F(MouseAimTest, TouchesDoNotPassForTheMouse) {
    makeDesktopHero(0);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 900;
    e.button.y = 200;
    input->handleEvent(e);
    t.step(5);
    EXPECT_EQ(arrows(), 0);
}

TEST_F(MouseAimTest, ButtonModeIgnoresTheMouse) {
    makeDesktopHero(0.5f, false);
    makeEnemy({0.5f, 3});
    mouseAt(pixelOf({4, 0}));
    t.mouseButton(true);
    t.step(60);
    EXPECT_EQ(arrows(), 0) << "the attack button is not held";

    button->OnPointerDown();
    t.step(30);
    ASSERT_TRUE(lastArrow());
    EXPECT_NEAR(headingOf(*lastArrow()), 90, 0.01f) << "at the enemy, not at the pointer";
}

}  // namespace
}  // namespace hero_test
