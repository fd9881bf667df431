#pragma once
// The interface and input module. Each frame's input step it
//   1. polls SDL's events (the only place the game polls them): fingers, the mouse, keys,
//      gamepads (hot-plugged), window focus, going to the background, quit;
//   2. applies the scripted input (engine.scriptedInput()) while it is active;
//   3. feeds the on-screen sticks from the script, the gamepad or the keyboard.
// It draws every active tree under a UIRoot as a screen layer of the render module.
//
// Touches go to the topmost element under them. The control a finger went down on owns the
// finger until it comes up; a touch that lands on any interface element (a button, a panel)
// never reaches what lies below. Losing the window's focus or going to the background lets
// every finger, key and stick go, flushes the preference store and reports the focus change
// (the audio module mutes itself on the same events).
//
// A held control whose object is removed (a scene load) simply drops its finger; one that
// survives the load keeps it.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/ui/localization.h"

namespace platform {

class Engine;
class Object;
class Component;
class UIRoot;
class Button;
class Slider;
class Joystick;
enum class ButtonShortcut;

class UIModule : public Module {
  public:
    /// Order of the interface among the render module's screen layers.
    static constexpr int kScreenLayerOrder = 100;

    explicit UIModule(Engine& engine);
    ~UIModule() override;
    UIModule(const UIModule&) = delete;
    UIModule& operator=(const UIModule&) = delete;

    Localization& localization() { return localization_; }

    /// Handles one SDL event as if it had been polled (tests inject events this way).
    void handleEvent(const SDL_Event& event);
    /// Lets every finger, key, gamepad button and stick go (buttons release without a click).
    void resetInput();
    /// Called with false when the window loses focus or the app goes to the background, and
    /// with true when it comes back.
    void setFocusHandler(std::function<void(bool focused)> handler) {
        focusHandler_ = std::move(handler);
    }

    /// How visible the on-screen controls are [0, 1]: they fade out while a gamepad is used.
    float touchControlsAlpha() const { return touchAlpha_; }
    bool gamepadInUse() const { return gamepadInUse_; }
    /// The rectangle an object of an interface tree has now (the view if it has no root).
    Rect layoutOf(const Object& object) const;

    void input(Engine& engine) override;
    void draw(Engine& engine) override;

    // Used by UIRoot and Joystick as they are enabled and disabled.
    void addRoot(UIRoot& root);
    void removeRoot(UIRoot& root);
    void addStick(Joystick& stick);
    void removeStick(Joystick& stick);

  private:
    struct Node {
        Object* object;
        Rect rect;
        float alpha;  ///< 1, or the controls' fade for on-screen controls
    };
    struct Pointer {
        Ref<Component> owner;  ///< null: the touch landed on a panel, or on nothing
        Vec2 position;
    };
    struct Pad {
        SDL_GameController* controller = nullptr;
        Vec2 left, right;  ///< sticks, y up
        int attackHeld = 0;
    };
    using PointerKey = std::pair<std::int64_t, std::int64_t>;  ///< touch device, finger

    // Interface trees and routing (ui_module.cpp).
    /// The active interface elements, parents first, roots by sort order (topmost last).
    const std::vector<Node>& nodes();
    void buildNodes(std::vector<Node>& out) const;
    void visit(Object& object, const Rect& parent, float alpha, std::vector<Node>& out) const;
    Component* pick(Vec2 point);
    void pointerDown(PointerKey key, Vec2 point);
    void pointerMove(PointerKey key, Vec2 point);
    void pointerUp(PointerKey key, Vec2 point, bool cancelled);
    void dropHiddenOwners();
    Button* shortcutButton(ButtonShortcut shortcut);
    template <class T>
    T* findNamed(std::string_view name);
    void refreshLocalizedLabels();

    // Devices (ui_devices.cpp).
    void startDevices();
    void handleWindowEvent(const SDL_Event& event);
    void loseFocus();
    void gainFocus();
    Vec2 windowToLogical(Vec2 windowPoint) const;
    Vec2 touchToLogical(float nx, float ny) const;
    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void padAxis(const SDL_ControllerAxisEvent& e);
    void padButton(const SDL_ControllerButtonEvent& e, bool down);
    Vec2 keyboardStick(bool aim) const;
    void feedSticks();
    void updateFade(float seconds);

    // Scripted input (ui_script.cpp).
    void applyScript();

    // Drawing (ui_paint.cpp).
    void paint(Canvas& canvas);

    Engine& engine_;
    Localization localization_;
    std::vector<Ref<UIRoot>> roots_;
    std::vector<Ref<Joystick>> sticks_;  ///< enabled sticks on active objects
    std::vector<Node> nodes_;
    std::map<PointerKey, Pointer> pointers_;

    std::vector<SDL_Keycode> keysHeld_;
    Ref<Button> keyAttack_, padAttack_, scriptAttack_;
    bool scriptAttackDown_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
    bool controllersStarted_ = false;
    bool gamepadInUse_ = false;
    float touchAlpha_ = 1;
    bool focused_ = true;
    std::function<void(bool)> focusHandler_;
    bool layerAdded_ = false;
    /// Plain white: panels without art are drawn with it (it also cuts their radial fills).
    std::shared_ptr<const Sprite> white_;
};

}  // namespace platform
