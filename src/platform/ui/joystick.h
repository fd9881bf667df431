#pragma once
// An on-screen stick. Horizontal() and Vertical() are in [-1, 1], right and up positive; the
// direction has length <= 1 and reads zero inside the dead zone.
//
// A finger (or the mouse) that goes down on the stick owns it until it comes up, so two
// sticks and a button work at the same time. A Fixed stick sits where its rectangle is; a
// Floating one moves its base to the first touch in its half of the screen (the half its
// rectangle's centre lies in) that nothing else took, and goes home when let go. Style
// Settings reads the preference "JoystickStyle" ("Fixed" or "Floating"; absent: Fixed).
// Without a finger, the UI module feeds the stick from the script, a gamepad stick or the
// keyboard (Move: WASD and the left stick; Aim: the arrow keys and the right stick).
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/pointer_target.h"

namespace platform {

enum class JoystickRole { Move, Aim };
enum class JoystickStyle { Settings, Fixed, Floating };
template <>
struct EnumNames<JoystickRole> {
    static constexpr std::array names{"Move", "Aim"};
};
template <>
struct EnumNames<JoystickStyle> {
    static constexpr std::array names{"Settings", "Fixed", "Floating"};
};

/// A stick value from the handle's offset in logical pixels (y down) on a base of `radius`:
/// y flipped to up, zero below `deadZone` (fraction of the radius), clamped to length 1.
Vec2 stickValue(Vec2 offset, float radius, float deadZone);

class Joystick : public Behaviour<Joystick>, public PointerTarget {
  public:
    static constexpr const char* kStyleKey = "JoystickStyle";

    JoystickRole role = JoystickRole::Move;
    JoystickStyle style = JoystickStyle::Settings;
    float deadZone = 0.15f;    ///< fraction of the base radius [0, 1)
    float hitPadding = 24;     ///< logical pixels around the base that still catch a touch
    float handleSize = 0.45f;  ///< handle diameter as a fraction of the base's [> 0]
    Color baseColor{1, 1, 1, 0.25f};
    Color handleColor{1, 1, 1, 0.6f};
    Asset<Sprite> baseSprite;    ///< none: a circle of baseColor
    Asset<Sprite> handleSprite;  ///< none: a circle of handleColor

    float Horizontal() const { return value().x; }
    float Vertical() const { return value().y; }
    Vec2 Direction() const { return value(); }
    /// A finger or the mouse holds the stick.
    bool held() const { return held_; }
    /// Fixed or Floating, with Settings resolved from the preference store.
    JoystickStyle activeStyle() const;

    /// The value a script, gamepad or key gives (clamped to length 1). A finger holding the
    /// stick wins over it. The UI module sets it every frame.
    void setInput(Vec2 v);
    /// A direction for the handle to show while the stick itself reads zero (clamped to
    /// length 1): the game's own aim, such as the mouse's. It never changes the value; the
    /// game sets it every frame it wants it shown, zero to stop.
    void showDirection(Vec2 v);

    /// Where the base and the handle are drawn, for the object's rectangle `rect`.
    Vec2 baseCenter(const Rect& rect) const { return held_ ? base_ : rect.center(); }
    Vec2 handleCenter(const Rect& rect) const;
    static float radius(const Rect& rect) { return std::min(rect.w, rect.h) * 0.5f; }

    void onEnable() override;
    /// Hiding the stick lets it go: it reads zero.
    void onDisable() override;

    Hit hitTest(Vec2 point, const Placement& where) const override;
    bool catchesStrayTouch(Vec2 point, const Placement& where) const override;
    void pointerDown(Vec2 point, const Placement& where) override;
    void pointerMove(Vec2 point, const Placement& where) override;
    void pointerUp(Vec2 point, const Placement& where, bool cancelled) override;

    static void declare(Declaration<Joystick>& d) {
        d.field("role", &Joystick::role)
            .field("style", &Joystick::style)
            .field("deadZone", &Joystick::deadZone, "fraction of the radius")
            .field("hitPadding", &Joystick::hitPadding, "logical pixels")
            .field("handleSize", &Joystick::handleSize, "fraction of the base")
            .field("baseColor", &Joystick::baseColor)
            .field("handleColor", &Joystick::handleColor)
            .field("baseSprite", &Joystick::baseSprite)
            .field("handleSprite", &Joystick::handleSprite);
    }

  private:
    Vec2 value() const { return held_ ? touch_ : device_; }

    bool held_ = false;
    Vec2 base_;    ///< base centre while held, logical pixels
    Vec2 touch_;   ///< value from the finger
    Vec2 device_;  ///< value from script, gamepad or keys
    Vec2 shown_;   ///< what the game has the handle show when the value is zero
};

}  // namespace platform
