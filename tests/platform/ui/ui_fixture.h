/*
 * Gives each interface test an engine of its own and turns logical points and keys into SDL events
 * handed straight to the input module. The constructor opens a preferences file private to the
 * test, adds the input and UI modules and creates the root under which place() hangs its elements.
 * Counter is the target for bindings: a test binds a click to one of its methods and then reads
 * the count.
 */
#pragma once
// A headless engine with the input and UI modules, an interface root and helpers to place elements
// and touch the screen in logical pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/input_module.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "testkit/test_engine.h"

namespace uitest {

using namespace platform;

/// Counts calls of its declared methods; a binding target.
class Counter : public Behaviour<Counter> {
  public:
    int hits = 0;
    int misses = 0;
    void Hit() { ++hits; }
    void Miss() { ++misses; }
    // Bindings find the methods by these names, as in {object, "Counter", "Hit"}.
    static void declare(Declaration<Counter>& d) {
        d.method("Hit", &Counter::Hit).method("Miss", &Counter::Miss);
    }
};

class UiTest : public ::testing::Test {
  protected:
    // The fixture's address sets the file apart from those of other live fixtures. An address can
    // come up again, so a leftover file is removed before opening and each test starts without
    // stored preferences.
    UiTest() {
        prefsFile_ =
            std::filesystem::path(::testing::TempDir()) /
            ("ui_prefs_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
        std::filesystem::remove(prefsFile_);
        t->prefs().open(prefsFile_);
        t->assets().setRoot(QUIVER_ASSETS);
        input = &t->addModule(std::make_unique<InputModule>(t.engine()));
        ui = &t->addModule(std::make_unique<UIModule>(t.engine()));
        root = &t->createObject("Canvas");
        root->addComponent<UIRoot>();
    }
    ~UiTest() override { std::filesystem::remove(prefsFile_); }

    /// A child of `parent` (the root by default) covering x, y, w, h of its parent's rectangle.
    Object& place(const std::string& name, float x, float y, float w, float h,
                  Object* parent = nullptr) {
        Object& o = t->createObject(name, parent ? parent : root);
        auto& rt = o.addComponent<RectTransform>();
        // With both anchors and the pivot at the parent's top left corner, the position is the
        // offset of the element's own corner and sizeDelta its full size: 600, 300, 100, 100
        // covers x 600 to 700 and y 300 to 400.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        return o;
    }

    // SDL reports touches as fractions of the window, so half of Canvas::kWidth becomes 0.5. This
    // holds only for a window showing the plain canvas; other shapes need their fit applied first.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 logical) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = logical.x / Canvas::kWidth;
        e.tfinger.y = logical.y / Canvas::kHeight;
        return e;
    }
    void down(SDL_FingerID id, Vec2 p) { input->handleEvent(finger(SDL_FINGERDOWN, id, p)); }
    void move(SDL_FingerID id, Vec2 p) { input->handleEvent(finger(SDL_FINGERMOTION, id, p)); }
    void up(SDL_FingerID id, Vec2 p) { input->handleEvent(finger(SDL_FINGERUP, id, p)); }

    static SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    void keyDown(SDL_Keycode k) { input->handleEvent(keyEvent(SDL_KEYDOWN, k)); }
    void keyUp(SDL_Keycode k) { input->handleEvent(keyEvent(SDL_KEYUP, k)); }

    // Owns the modules and objects that the pointers below refer to.
    testkit::TestEngine t;
    InputModule* input = nullptr;
    UIModule* ui = nullptr;
    Object* root = nullptr;

  private:
    std::filesystem::path prefsFile_;
};

}  // namespace uitest
