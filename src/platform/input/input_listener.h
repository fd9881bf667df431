#pragma once
// What the input module reports to whoever routes input (the interface module): pointers,
// actions held or tapped, named controls a script presses. No device type appears here, so
// the interface's headers stay free of SDL.
#include <compare>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

/// One finger of one touch device, or the mouse.
struct PointerId {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    auto operator<=>(const PointerId&) const = default;
};

/// The mouse's pointer (its left button); no touch device has this id.
inline constexpr PointerId kMousePointer{std::numeric_limits<std::int64_t>::min(), 0};

/// Ways a control can be held at once; a button is up only when none holds it.
enum InputSource : unsigned {
    kSourcePointer = 1u << 0,  ///< a finger or the mouse
    kSourceKey = 1u << 1,
    kSourceGamepad = 1u << 2,
    kSourceScript = 1u << 3,
};

/// What keys, gamepad buttons and scripts press besides pointers. The focus actions and
/// Submit move and press the highlight of a focus group (focus_group.h); they are only tapped.
enum class InputAction { Attack, Pause, FocusLeft, FocusRight, FocusUp, FocusDown, Submit };

/// The two sticks keys, gamepads and scripts steer.
enum class InputStick { Move, Aim };

/// What the focus of the interface takes from a gamepad now (focus_group.h says when).
struct FocusClaim {
    bool stick = false;  ///< the left stick steps the focus (the hero's stick is out of reach)
    bool press = false;  ///< A presses the focus rather than attacking
};

class InputListener {
  public:
    virtual ~InputListener() = default;

    /// A frame's input starts: called before any of its events.
    virtual void inputBegins() {}

    /// Points are logical pixels (y down).
    virtual void pointerDown(PointerId id, Vec2 point) = 0;
    virtual void pointerMove(PointerId id, Vec2 point) = 0;
    /// `cancelled`: the pointer was taken away (focus lost), not lifted.
    virtual void pointerUp(PointerId id, Vec2 point, bool cancelled) = 0;
    /// Every pointer goes, cancelled.
    virtual void cancelPointers() = 0;

    /// `source` starts holding `action` (asking again while it holds is harmless). False when
    /// nothing takes it: no release follows.
    virtual bool actionDown(InputAction action, InputSource source) = 0;
    /// `source` lets go; `completed` false when the hold was taken away rather than ended.
    virtual void actionUp(InputAction action, InputSource source, bool completed) = 0;
    /// A press and release at once.
    virtual void actionTap(InputAction action, InputSource source) = 0;

    /// A script presses the active control named `name`; false when there is none.
    virtual bool clickNamed(std::string_view name) = 0;
    virtual bool slideNamed(std::string_view name, float value) = 0;

    /// Asked as a gamepad's left stick or A is used; nothing is claimed by default.
    virtual FocusClaim focusClaim() { return {}; }

    /// The sticks changed outside the frame's input step (everything was let go).
    virtual void sticksChanged() = 0;
};

}  // namespace platform
