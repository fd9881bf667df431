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
LabelLayout layoutLabel(Canvas& canvas, const Label& label, const Rect& r);

/// Paints each node's images, labels, sliders and sticks in list order. `white` is the plain
/// sprite panels without art are drawn with.
void paintInterface(Canvas& canvas, const std::vector<UiNode>& nodes, const Sprite& white);

}  // namespace platform
