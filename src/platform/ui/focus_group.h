#pragma once
// Keyboard and gamepad focus among the buttons of a panel. While its object is active, the
// focus keys (arrows, gamepad d-pad, the left stick) move a highlight to the nearest button in
// that direction (wrapping round at the edges) and the submit key (Enter, gamepad X or A)
// clicks the highlighted button. The first focus key or submit only shows the highlight, on
// the first button in the tree. Only the topmost active group on screen hears the keys, and
// none under a panel that covers the whole view (a pause screen). Touch and the mouse never
// show the highlight; hiding the panel forgets it.
//
// The left stick and A are also the hero's move stick and attack, so they serve the focus
// only when the hero's stick is out of reach: the listening group steers with the left stick
// while no enabled move Joystick is active above the topmost panel over the whole view (a
// menu has none, a pause or game-over panel covers the HUD's); A presses there too, and
// elsewhere only once the focus keys have shown the highlight. So a shop panel open in play
// leaves the stick to the hero and takes the d-pad, X, and A after the d-pad.
//
// Buttons count when they are active, enabled and interactable, anywhere under the group;
// so do sliders: on a focused slider left and right move its value a tenth of its range.
#include "platform/core/behaviour.h"
#include "platform/input/input_listener.h"

namespace platform {

class Button;
class Object;
class Slider;

class FocusGroup : public Behaviour<FocusGroup> {
  public:
    bool wrap = true;                    ///< past the last button in a direction: the far side
    Color highlight{1, 0.85f, 0.3f, 1};  ///< the outline of the focused button
    float outline = 4;                   ///< outline thickness, logical pixels [> 0]

    /// Moves the focus one step towards `direction` (logical pixels, y down).
    void move(Vec2 direction);
    /// Clicks the focused button, as `source`; without a focus, shows it.
    void submit(InputSource source);
    /// The highlighted button, or null (also while a slider has the focus).
    Button* focused() const;
    /// The highlighted button's or slider's object, or null.
    Object* focusedObject() const { return focused_.get(); }
    /// Highlights `button` (one of the group's).
    void focus(Button& button);

    void onDisable() override { focused_.reset(); }

    static void declare(Declaration<FocusGroup>& d) {
        d.field("wrap", &FocusGroup::wrap)
            .field("highlight", &FocusGroup::highlight)
            .field("outline", &FocusGroup::outline, "logical pixels");
    }

  private:
    /// Left or right on a focused slider: true when it took the key.
    bool slide(Vec2 direction);

    Ref<Object> focused_;
};

}  // namespace platform
