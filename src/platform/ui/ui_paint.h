#pragma once
// Drawing the interface trees onto the render module's canvas, parents before children.
#include <string>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_tree.h"

namespace platform {

class Label;

/// How a label is drawn in `r`: its text (broken into lines when it wraps) and the font
/// size after shrinking to fit.
struct LabelLayout {
    std::string text;
    float fontSize;
};
/// `scale` multiplies the label's font sizes (a button drawn grown or shrunk). The text keeps
/// the label's margin clear at the left and right of `r`.
LabelLayout layoutLabel(Canvas& canvas, const Label& label, const Rect& r, float scale = 1);
/// Where the label's icon is drawn in `r`; without an icon, an empty rectangle in the middle
/// of its text box.
Rect labelIconRect(Canvas& canvas, const Label& label, const Rect& r);
/// The part of `r` the label's text and icon lie in: `r` less its margin at each side.
Rect labelTextBox(const Label& label, const Rect& r);

/// Paints each node's images, labels, sliders and sticks in list order, buttons in their
/// look (held, under the mouse or the focus, disabled) with all that lies on them. `white` is the
/// plain sprite panels without art are drawn with.
void paintInterface(Canvas& canvas, const std::vector<UiNode>& nodes, const Sprite& white);

}  // namespace platform
