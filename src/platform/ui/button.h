#pragma once
// A button: notifies press when it goes down, release when it comes up, and click when a
// finger (or the mouse) comes up over it, through method bindings set in the scene. A UIImage
// on the same object is its art; it is tinted while pressed. The touch area is the object's
// rectangle grown by `hitPadding` and to at least `minHitSize`.
//
// How it looks (look()): held, its art takes `pressedTint` and the button (art, text and
// children) shrinks to `pressedScale`; under the mouse or the keyboard focus, its art mixes in
// `hoverLighten` of white and it grows to `hoverScale`; not interactable, `disabledTint`.
//
// Keys and gamepads reach buttons through `shortcut`: Attack (Space, gamepad A or RB) holds
// the button while held; Pause (Escape, Android back, gamepad Start) clicks it. When several
// active buttons share a shortcut, the topmost takes it.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/pointer_target.h"

namespace platform {

/// How a button is drawn this frame: a tint for its art, a share of white mixed into it,
/// and a scale for the button and everything on it, about its centre.
struct ButtonLook {
    Color tint{};
    float lighten = 0;
    float scale = 1;
    bool operator==(const ButtonLook&) const = default;
};

enum class ButtonShortcut { None, Attack, Pause };
template <>
struct EnumNames<ButtonShortcut> {
    static constexpr std::array names{"None", "Attack", "Pause"};
};

class Button : public Behaviour<Button>, public PointerTarget {
  public:
    bool interactable = true;  ///< false: greyed, takes no input (but still shields)
    std::vector<MethodBinding> onPress;
    std::vector<MethodBinding> onRelease;
    std::vector<MethodBinding> onClick;
    float hitPadding = 12;  ///< logical pixels added around the art [>= 0]
    float minHitSize = 80;  ///< smallest touch area side, logical pixels [>= 0]
    ButtonShortcut shortcut = ButtonShortcut::None;
    /// One of the on-screen controls: fades out while a gamepad is in use.
    bool touchControl = false;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    float pressedScale = 0.94f;  ///< size while held [> 0]
    float hoverLighten = 0.22f;  ///< white mixed in under the mouse or the focus [0, 1]
    float hoverScale = 1.04f;    ///< size under the mouse or the focus [> 0]

    /// True while the mouse rests over it (the interface module says so; never on touch).
    bool hovered() const { return hovered_; }
    void setHovered(bool on) { hovered_ = on; }
    /// The look for this frame; `focused`: a focus group highlights it.
    ButtonLook look(bool focused) const;

    /// True while any source holds the button.
    bool pressed() const { return held_ != 0; }
    /// Holds the button for `source`; the first holder fires onPress.
    void press(InputSource source);
    /// Lets `source` go; when nobody holds it any more, fires onRelease, then onClick if
    /// `click` (and the button is still interactable).
    void release(InputSource source, bool click);
    /// A full press and release with a click, as a tap would make.
    void click(InputSource source);

    void onCreate() override;
    /// A hidden or disabled button lets go (onRelease, no click).
    void onDisable() override;

    Hit hitTest(Vec2 point, const Placement& where) const override;
    void pointerDown(Vec2 point, const Placement& where) override;
    void pointerMove(Vec2, const Placement&) override {}
    void pointerUp(Vec2 point, const Placement& where, bool cancelled) override;

    static void declare(Declaration<Button>& d) {
        d.field("interactable", &Button::interactable)
            .field("onPress", &Button::onPress)
            .field("onRelease", &Button::onRelease)
            .field("onClick", &Button::onClick)
            .field("hitPadding", &Button::hitPadding, "logical pixels")
            .field("minHitSize", &Button::minHitSize, "logical pixels")
            .field("shortcut", &Button::shortcut)
            .field("touchControl", &Button::touchControl, "fades while a gamepad is used")
            .field("pressedTint", &Button::pressedTint)
            .field("disabledTint", &Button::disabledTint)
            .field("pressedScale", &Button::pressedScale)
            .atLeast(0.01)
            .field("hoverLighten", &Button::hoverLighten)
            .range(0, 1)
            .field("hoverScale", &Button::hoverScale)
            .atLeast(0.01);
    }

  private:
    Rect hitArea(const Rect& rect) const { return inflated(rect, hitPadding, minHitSize); }
    unsigned held_ = 0;
    bool hovered_ = false;
};

}  // namespace platform
