#pragma once
// The interface trees as the module sees them each frame: every active element under a
// UIRoot with the rectangle it lays out to, parents before children.
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/layout_rect.h"

namespace platform {

class Object;
class UIRoot;

struct UiNode {
    Object* object;
    Rect rect;
    float alpha;  ///< 1, or the controls' fade for on-screen controls
};

/// The active elements of the enabled `roots`, laid out in `view` (viewRect), roots by sort
/// order (topmost last). On-screen controls (sticks, buttons marked touchControl) and their
/// children take `touchAlpha`.
void collectNodes(const std::vector<UIRoot*>& roots, const Rect& view, float touchAlpha,
                  std::vector<UiNode>& out);

/// The rectangle an object of an interface tree has now (the view if it has no root).
Rect layoutOf(const Object& object);

}  // namespace platform
