#pragma once
// The interface module: the interface trees under each UIRoot, and the routing of what the
// input module reports (pointers, held and tapped actions, a script's named presses) to
// their controls. It feeds the on-screen sticks from the input module's sticks, and draws
// every active tree as a screen layer of the render module (ui_paint.h).
//
// Touches go to the topmost element under them. The control a finger went down on owns the
// finger until it comes up; a touch that lands on any interface element (a button, a panel)
// never reaches what lies below. A held control whose object is removed (a scene load)
// simply drops its finger; one that survives the load keeps it.
//
// The mouse with its button up hovers: the button under it (as the mouse's press would pick
// it) shows it, until the mouse goes down (the button shows its press then), the window loses
// the focus or the button goes. Let go, the mouse hovers where it was released. Fingers never
// hover.
//
// It listens to the engine's InputModule, and adds one when the engine has none yet.
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"
#include "platform/input/input_listener.h"
#include "platform/input/input_module.h"
#include "platform/render/sprite.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_tree.h"

namespace platform {

class Engine;
class Component;
class InputObserver;
class UIRoot;
class Button;
class FocusGroup;
class Joystick;
enum class ButtonShortcut;

class UIModule : public Module, private InputListener {
  public:
    /// Order of the interface among the render module's screen layers.
    static constexpr int kScreenLayerOrder = 100;

    explicit UIModule(Engine& engine);
    ~UIModule() override;
    UIModule(const UIModule&) = delete;
    UIModule& operator=(const UIModule&) = delete;

    Localization& localization() { return localization_; }

    /// How visible the on-screen controls are [0, 1]: they fade out while a gamepad is used.
    float touchControlsAlpha() const { return touchAlpha_; }
    /// The rectangle an object of an interface tree has now (the view if it has no root).
    Rect layoutOf(const Object& object) const { return platform::layoutOf(object); }

    /// The mouse over the world rather than the interface: it leads `which`
    /// (InputModule::mouseLeads), no interface element takes or shields the point under it,
    /// and while its button is held, the press went down on no element either. Nullopt
    /// otherwise.
    std::optional<InputModule::Mouse> mouseOffInterface(InputStick which);

    void input(Engine& engine) override;
    void draw(Engine& engine) override;

  private:
    // UIRoot and Joystick come and go as they are enabled and disabled.
    friend class UIRoot;
    friend class Joystick;
    void addRoot(UIRoot& root);
    void removeRoot(UIRoot& root);
    void addStick(Joystick& stick);
    void removeStick(Joystick& stick);

    struct Pointer {
        Ref<Component> owner;  ///< null: the touch landed on a panel, or on nothing
        Vec2 position;
        bool onInterface = false;  ///< it went down on an element (a control or a panel)
    };
    struct Picked {
        Component* owner = nullptr;  ///< the control that takes the pointer
        bool onInterface = false;    ///< a control or a panel lies under the point
    };

    // What the input module reports.
    void inputBegins() override { dropHiddenOwners(); }
    void pointerDown(PointerId id, Vec2 point) override;
    void pointerMove(PointerId id, Vec2 point) override;
    void pointerUp(PointerId id, Vec2 point, bool cancelled) override;
    void cancelPointers() override;
    bool actionDown(InputAction action, InputSource source) override;
    void actionUp(InputAction action, InputSource source, bool completed) override;
    void actionTap(InputAction action, InputSource source) override;
    bool clickNamed(std::string_view name) override;
    bool slideNamed(std::string_view name, float value) override;
    void sticksChanged() override { feedSticks(); }
    FocusClaim focusClaim() override;

    /// The active interface elements, parents first, roots by sort order (topmost last).
    const std::vector<UiNode>& nodes();
    void buildNodes(std::vector<UiNode>& out) const;
    /// What a pointer going down at `point` lands on. Floating sticks catch stray fingers
    /// only: the mouse is no thumb.
    Picked pick(Vec2 point, bool finger);
    void dropHiddenOwners();
    /// Marks the button under the resting mouse, and unmarks the one before.
    void updateHover();
    Button* shortcutButton(ButtonShortcut shortcut);
    /// Who hears the focus keys: the enabled focus group of the topmost active element that
    /// has one, unless a panel over the whole view lies above it; and whether an enabled move
    /// stick is in reach (above any such panel).
    struct Listening {
        FocusGroup* group = nullptr;
        bool moveStick = false;
    };
    Listening listening();
    FocusGroup* topFocusGroup() { return listening().group; }
    template <class T>
    T* findNamed(std::string_view name);
    void refreshLocalizedLabels();
    void feedSticks();
    void updateFade(float seconds);
    /// Tells the engine's input observer how the sticks and the attack button changed.
    void reportInput();
    void reportMouse(InputObserver& observer);

    Engine& engine_;
    InputModule* input_ = nullptr;
    Localization localization_;
    std::vector<Ref<UIRoot>> roots_;
    std::vector<Ref<Joystick>> sticks_;  ///< enabled sticks on active objects
    std::vector<UiNode> nodes_;
    std::map<PointerId, Pointer> pointers_;
    std::map<InputSource, Ref<Button>> heldActions_;  ///< the button each source holds
    std::optional<Vec2> hoverPoint_;                  ///< where the mouse rests with no button down
    Ref<Button> hovered_;
    Vec2 reportedMove_, reportedAim_;
    bool reportedAttack_ = false;
    std::optional<Vec2> reportedMouse_;
    bool reportedMouseDown_ = false;
    float touchAlpha_ = 1;
    bool layerAdded_ = false;
    /// Plain white: panels without art are drawn with it (it also cuts their radial fills).
    std::shared_ptr<const Sprite> white_;
};

}  // namespace platform
