#pragma once
// Screen placement of interface objects. An object under a UIRoot is laid out inside its
// parent's rectangle by its RectTransform; an object without one fills its parent's rectangle.
//
// Coordinates: logical pixels of the view (for example 1280 x 720), top-left origin, y down.
// Anchors and pivot are fractions of the parent's rectangle and of the object's own size:
// (0, 0) is the top-left corner, (1, 1) the bottom-right.
#include "platform/core/behaviour.h"
#include "platform/ui/layout_rect.h"

namespace platform {

class RectTransform : public Behaviour<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< parent-rect fraction of the anchor box's top-left [0, 1]
    Vec2 anchorMax{0.5f, 0.5f};  ///< parent-rect fraction of the anchor box's bottom-right [0, 1]
    Vec2 pivot{0.5f, 0.5f};      ///< own-size fraction placed at the anchored position [0, 1]
    Vec2 anchoredPosition;       ///< pivot offset from its anchor point, logical pixels (y down)
    /// Size added to the anchor box, logical pixels: with anchorMin == anchorMax it is the size.
    Vec2 sizeDelta{100, 100};

    /// This object's rectangle inside `parent`.
    Rect layout(const Rect& parent) const;

    static void declare(Declaration<RectTransform>& d) {
        d.field("anchorMin", &RectTransform::anchorMin, "top-left anchor, parent fraction")
            .field("anchorMax", &RectTransform::anchorMax, "bottom-right anchor, parent fraction")
            .field("pivot", &RectTransform::pivot, "own-size fraction at the position")
            .field("anchoredPosition", &RectTransform::anchoredPosition, "logical pixels, y down")
            .field("sizeDelta", &RectTransform::sizeDelta, "logical pixels");
    }
};

/// The top of an interface tree: its rectangle is the whole view. Roots are drawn in
/// ascending `sortOrder` (ties in the order they were enabled); a later root lies on top and
/// gets touches first.
class UIRoot : public Behaviour<UIRoot> {
  public:
    int sortOrder = 0;

    void onEnable() override;
    void onDisable() override;

    static void declare(Declaration<UIRoot>& d) {
        d.field("sortOrder", &UIRoot::sortOrder, "higher is drawn on top");
    }
};

}  // namespace platform
