// Focus among a panel's buttons by keys: a 2 x 2 grid and a button off to the right.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/ui_image.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class FocusTest : public UiTest {
  protected:
    // Button positions are relative to the panel. E sits 20 pixels lower than the row of C and D,
    // so it lines up with neither row exactly.
    FocusTest() {
        panel = &place("Panel", 100, 100, 800, 400);
        group = &panel->addComponent<FocusGroup>();
        target = &t->createObject("Target");
        counter = &target->addComponent<Counter>();
        for (auto [name, x, y] : {std::tuple{"A", 0, 0},
                                  {"B", 200, 0},
                                  {"C", 0, 200},
                                  {"D", 200, 200},
                                  {"E", 600, 220}}) {
            auto& b = place(name, x, y, 100, 100, panel).addComponent<Button>();
            // The five buttons share one counter, so hits grows whichever of them is pressed.
            b.onClick = {{Ref<Object>(target), "Counter", "Hit"}};
        }
        t.step();
    }
    // "-" stands for a group with no focused button.
    std::string focused() { return group->focused() ? group->focused()->object().name() : "-"; }
    void tap(SDL_Keycode k) {
        keyDown(k);
        keyUp(k);
    }

    Object* panel;
    FocusGroup* group;
    Object* target;
    Counter* counter;
};

TEST_F(FocusTest, KeysWalkTheButtonsByPlaceWrapAtTheEdgesAndEnterPressesTheFocusedOne) {
    tap(SDLK_RETURN);
    EXPECT_EQ(counter->hits, 0) << "nothing is focused before a focus key";
    EXPECT_EQ(focused(), "A") << "Enter only shows the focus";
    // Hiding and showing the panel drops the focus that Enter has just shown, so the next key
    // again starts from nothing.
    panel->setActive(false);
    panel->setActive(true);
    tap(SDLK_RIGHT);
    EXPECT_EQ(focused(), "A") << "the first key shows the focus on the first button";
    // The steps form one path that begins at A, each starting where the last ended. Going right
    // from E wraps to C, whose row is 20 pixels away, and not to A, 220 pixels away. Up from A
    // wraps to C in the same column.
    const struct {
        SDL_Keycode key;
        const char* then;
    } walk[] = {{SDLK_RIGHT, "B"}, {SDLK_RIGHT, "E"}, {SDLK_RIGHT, "C"},  // wraps to the far left
                {SDLK_UP, "A"},    {SDLK_UP, "C"},    {SDLK_RIGHT, "D"},
                {SDLK_LEFT, "C"},  {SDLK_TAB, "D"}};
    for (const auto& step : walk) {
        tap(step.key);
        EXPECT_EQ(focused(), step.then) << SDL_GetKeyName(step.key);
    }
    // The walk ended on D, so Enter now presses a button and the count reaches 1.
    tap(SDLK_RETURN);
    EXPECT_EQ(counter->hits, 1);

    // With E out of play, going right from D finds nothing further and wraps to C in its own row.
    t->find("E")->getComponent<Button>()->interactable = false;
    tap(SDLK_RIGHT);
    EXPECT_EQ(focused(), "C") << "a button that can't be pressed is passed over";
}

TEST_F(FocusTest, AHiddenPanelForgetsItsFocusAndTheTopmostGroupTakesTheKeys) {
    // This first key only shows the focus on A, which later checks use to see that the group
    // hasn't moved.
    tap(SDLK_RIGHT);
    Object& over = place("Over", 0, 0, 300, 300);
    auto& top = over.addComponent<FocusGroup>();
    auto& only = place("Only", 10, 10, 80, 80, &over).addComponent<Button>();
    t.step();
    tap(SDLK_DOWN);
    EXPECT_EQ(top.focused(), &only);
    EXPECT_EQ(focused(), "A") << "the group under it keeps still";

    over.setActive(false);
    // Pause has an image but no focus group. It takes no focus itself, yet it still stops Right
    // from moving to B and Enter from pressing A.
    Object& pause = place("Pause", 0, 0, Canvas::kWidth, Canvas::kHeight);
    pause.addComponent<UIImage>();
    t.step();
    tap(SDLK_RIGHT);
    tap(SDLK_RETURN);
    EXPECT_EQ(focused(), "A") << "a panel over the whole view keeps the keys from the group";
    EXPECT_EQ(counter->hits, 0);
    pause.setActive(false);

    // Pause is hidden first, so the lost focus can only come from hiding the panel itself.
    panel->setActive(false);
    panel->setActive(true);
    t.step();
    EXPECT_EQ(focused(), "-");
}

}  // namespace
}  // namespace uitest
