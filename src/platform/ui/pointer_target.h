#pragma once
// What the UI module asks of a control that fingers, the mouse, keys and scripts can press.
#include "platform/core/math.h"
#include "platform/input/input_listener.h"
#include "platform/ui/layout_rect.h"

namespace platform {

/// Where a touch lands on an element.
enum class Hit {
    None,   ///< not on it: ask the element below
    Block,  ///< on it, but it takes no input (a panel, a disabled button): the touch ends here
    Take,   ///< on it: it owns the finger until the finger comes up
};

/// Where an element lies this frame: its own rectangle and the whole view.
struct Placement {
    Rect rect;
    Rect view;
};

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual Hit hitTest(Vec2 point, const Placement& where) const = 0;
    /// A floating control may also catch a touch that nothing else took.
    virtual bool catchesStrayTouch(Vec2 /*point*/, const Placement&) const { return false; }
    virtual void pointerDown(Vec2 point, const Placement& where) = 0;
    virtual void pointerMove(Vec2 point, const Placement& where) = 0;
    /// `cancelled`: the finger was taken away (focus lost, control hidden), not lifted.
    virtual void pointerUp(Vec2 point, const Placement& where, bool cancelled) = 0;
};

}  // namespace platform
