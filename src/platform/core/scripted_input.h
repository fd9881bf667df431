#pragma once
// Input that arrives from a replayed script (or a test) rather than from devices. The input
// module reads it in the frame's input step as if a player had touched the controls.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct ScriptedEvent {
    enum class Kind { Click, Slider, Key, MouseMove, MouseButton };
    ScriptedEvent(Kind kind, std::string name, float value = 0)
        : kind(kind), name(std::move(name)), value(value) {}
    static ScriptedEvent mouseMove(Vec2 point) {
        ScriptedEvent e(Kind::MouseMove, {});
        e.point = point;
        return e;
    }
    static ScriptedEvent mouseButton(bool down) {
        ScriptedEvent e(Kind::MouseButton, {});
        e.down = down;
        return e;
    }

    Kind kind;
    std::string name;   ///< object name (click, slider) or SDL key name (key)
    float value = 0;    ///< slider value
    Vec2 point;         ///< mouse move: where to, in logical pixels (y down)
    bool down = false;  ///< mouse button: pressed or let go
};

struct ScriptedInput {
    bool active = false;  ///< a script or test has taken over the controls
    Vec2 move;            ///< move joystick, each axis in [-1, 1]
    Vec2 aim;             ///< aim joystick, each axis in [-1, 1]
    bool attackDown = false;
    std::vector<ScriptedEvent> events;  ///< taken (and cleared) by the input module each frame
};

/// Told what the player did, in the terms of an input script (a recording of the run).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void stick(bool aim, Vec2 value) = 0;  ///< a stick's new direction
    virtual void attack(bool down) = 0;
    virtual void click(const std::string& button) = 0;
    virtual void slider(const std::string& slider, float value) = 0;
    /// The mouse moved to `point` (logical pixels); its button went down or up away from the
    /// interface (a press on a control is told as what it pressed).
    virtual void mouse(Vec2 /*point*/) {}
    virtual void mouseButton(bool /*down*/) {}
};

}  // namespace platform
