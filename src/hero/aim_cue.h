#pragma once
// Where the mouse aims, drawing only: while the mouse leads the aim in joystick mode and the
// pointer lies over the arena, a crosshair sits at the pointer (brighter while the button is
// held, as the hero shoots then), the system cursor is hidden, and the aim stick's handle
// points the way the arrows go. Anywhere else (over the interface, in button mode, once a
// finger, the keys or a gamepad aimed, without the window's focus) the cursor is back and
// the crosshair gone.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/input/input_module.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_image.h"

class PlayerAttack;

class AimCue : public platform::Behaviour<AimCue> {
  public:
    static constexpr float kIdleReach = 0.5f;  ///< handle offset with the button up [0, 1]

    platform::Ref<platform::UIImage> crossHair;  ///< placed at the pointer, its pivot on it
    platform::Ref<PlayerAttack> playerAttack;    ///< the mode, and where the arrows leave
    platform::Ref<platform::Joystick> joystick;  ///< the aim stick whose handle follows
    platform::Color idleColor{1, 1, 1, 0.6f};
    platform::Color shootColor{1, 1, 1, 1};

    /// Whether the crosshair shows now.
    bool shown() const { return shown_; }

    void onFrame() override;
    void onDisable() override;

    static void declare(platform::Declaration<AimCue>& d);

  private:
    /// The mouse when it aims over the arena in joystick mode; nullopt otherwise.
    std::optional<platform::InputModule::Mouse> aimingMouse();
    void show(const std::optional<platform::InputModule::Mouse>& mouse);
    void pointStick(const std::optional<platform::InputModule::Mouse>& mouse);
    void setCursorShown(bool shown);

    bool shown_ = false;
};
