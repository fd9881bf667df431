#include "platform/ui/ui_paint.h"

#include <algorithm>
#include <utility>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"

namespace platform {

namespace {
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

/// `c` with `share` of white mixed into its red, green and blue.
Color lightened(Color c, float share) {
    auto mix = [share](float v) { return v + (1 - v) * clamp01(share); };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

Rect scaledAbout(const Rect& r, Vec2 center, float scale) {
    return {center.x + (r.x - center.x) * scale, center.y + (r.y - center.y) * scale, r.w * scale,
            r.h * scale};
}

Rect fitted(const Rect& r, const Sprite& s) {
    if (s.w <= 0 || s.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    float scale = std::min(r.w / float(s.w), r.h / float(s.h));
    float w = s.w * scale, h = s.h * scale;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void paintImage(Canvas& c, const UIImage& img, const Rect& r, const ButtonLook& look, float alpha,
                const Sprite& white) {
    const float fill = clamp01(img.fillAmount);
    const Color color = faded(lightened(times(img.color, look.tint), look.lighten), alpha);
    if (!img.sprite && (fill >= 1 || img.fillMethod == FillMethod::Horizontal)) {
        // A plain colour: a blended fill is several times cheaper than a stretched white
        // texture, and looks the same.
        c.fillRect({r.x, r.y, r.w * fill, r.h}, color);
        return;
    }
    const Sprite& s = img.sprite ? *img.sprite.get() : white;
    Rect dst = img.sprite && img.preserveAspect ? fitted(r, s) : r;
    c.drawSprite(s, dst, color, fill, img.fillMethod);
}

float iconWidth(const Label& l, float height) {
    if (!l.icon || l.icon->h <= 0) return 0;
    return height * float(l.icon->w) / float(l.icon->h);
}

/// How wide `text` and the label's icon are at font size `size`.
float rowWidth(Canvas& c, const Label& l, const std::string& text, float size) {
    float textW = text.empty() ? 0 : c.measureText(text, size).x;
    float icon = iconWidth(l, size);
    return textW + icon + (textW > 0 && icon > 0 ? l.iconSpacing : 0);
}

/// The font size, from `size` down, that fits `text` and the label's icon into `width`.
float fittingSize(Canvas& c, const Label& l, const std::string& text, float size, float width) {
    if (!l.shrinkToFit || width <= 0) return size;
    const float total = rowWidth(c, l, text, size);
    if (total <= width) return size;
    const float smallest = std::min(l.minFontSize, size);
    float fit = std::max(smallest, size * width / total);
    // Fonts come in whole pixels: the proportional size may round up past the width.
    for (int i = 0; i < 8 && fit > smallest && rowWidth(c, l, text, fit) > width; ++i)
        fit = std::max(smallest, fit - 1);
    return fit;
}

/// `text` broken at spaces into lines no wider than `width` (a word longer than that keeps
/// its own line).
std::string wrapped(Canvas& c, const std::string& text, float size, float width) {
    std::string out, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string tryLine = line.empty() ? word : line + " " + word;
        if (!line.empty() && c.measureText(tryLine, size).x > width) {
            out += line + "\n";
            line = word;
        } else {
            line = tryLine;
        }
        if (end < text.size() && text[end] == '\n') {
            out += line + "\n";
            line.clear();
        }
        start = end + 1;
    }
    return out + line;
}

}  // namespace

Rect labelTextBox(const Label& l, const Rect& r) {
    const float m = std::clamp(l.margin, 0.0f, r.w * 0.5f);
    return {r.x + m, r.y, r.w - 2 * m, r.h};
}

LabelLayout layoutLabel(Canvas& c, const Label& l, const Rect& r, float scale) {
    const float width = labelTextBox(l, r).w;
    const float size = l.fontSize * scale;
    std::string text = l.text;
    if (l.wrap && !l.icon && width > 0 && c.measureText(text, size).x > width)
        text = wrapped(c, text, size, width);
    return {text, fittingSize(c, l, text, size, width)};
}

namespace {

/// A label's line as drawn: its text and size, and where the row of text and icon starts.
struct LabelRow {
    LabelLayout shown;
    Rect box;  ///< the text box: the label's rectangle less its margin
    Vec2 size;
    float iconW, gap, left;
};

LabelRow labelRow(Canvas& c, const Label& l, const Rect& outer, float scale) {
    LabelRow row{layoutLabel(c, l, outer, scale), labelTextBox(l, outer), {}, 0, 0, 0};
    const Rect& r = row.box;
    const float fontSize = row.shown.fontSize;
    row.size = row.shown.text.empty() ? Vec2{} : c.measureText(row.shown.text, fontSize);
    row.iconW = iconWidth(l, fontSize);
    row.gap = (row.iconW > 0 && row.size.x > 0) ? l.iconSpacing : 0;
    const float total = row.size.x + row.gap + row.iconW;
    row.left = l.alignment == TextAlign::Left    ? r.x
               : l.alignment == TextAlign::Right ? r.x + r.w - total
                                                 : r.center().x - total * 0.5f;
    return row;
}

Rect iconRect(const LabelRow& row) {
    const float fontSize = row.shown.fontSize;
    return {row.left + row.size.x + row.gap, row.box.center().y - fontSize * 0.5f, row.iconW,
            fontSize};
}

void paintLabel(Canvas& c, const Label& l, const Rect& box, float alpha, float scale) {
    if (l.text.empty() && !l.icon) return;
    const LabelRow row = labelRow(c, l, box, scale);
    const Rect& r = row.box;
    const float cy = r.center().y;
    if (!row.shown.text.empty()) {
        // Without an icon the canvas aligns each line; with one the text starts the row.
        float x = row.iconW > 0                     ? row.left
                  : l.alignment == TextAlign::Left  ? r.x
                  : l.alignment == TextAlign::Right ? r.x + r.w
                                                    : r.center().x;
        c.drawText(row.shown.text, {x, cy - row.size.y * 0.5f}, row.shown.fontSize,
                   faded(l.color, alpha), row.iconW > 0 ? TextAlign::Left : l.alignment);
    }
    if (row.iconW > 0) c.drawSprite(*l.icon.get(), iconRect(row), faded({}, alpha));
}

void paintSlider(Canvas& c, const Slider& s, const Rect& r, float alpha) {
    float t = s.normalizedValue();
    c.fillRect(r, faded(s.trackColor, alpha));
    c.fillRect({r.x, r.y, r.w * t, r.h}, faded(s.fillColor, alpha));
    c.fillCircle({r.x + r.w * t, r.center().y}, r.h * 0.9f, faded(s.handleColor, alpha));
}

void paintDisc(Canvas& c, const Asset<Sprite>& sprite, Vec2 center, float radius, Color color) {
    if (sprite)
        c.drawSprite(*sprite.get(), {center.x - radius, center.y - radius, radius * 2, radius * 2},
                     color);
    else
        c.fillCircle(center, radius, color);
}

void paintJoystick(Canvas& c, const Joystick& j, const Rect& r, float alpha) {
    float radius = Joystick::radius(r);
    paintDisc(c, j.baseSprite, j.baseCenter(r), radius, faded(j.baseColor, alpha));
    paintDisc(c, j.handleSprite, j.handleCenter(r), radius * j.handleSize,
              faded(j.handleColor, alpha));
}

/// The focus group that hears the keys: the last one drawn.
const FocusGroup* topGroup(const std::vector<UiNode>& nodes) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (const auto* group = it->object->getComponent<FocusGroup>(); group && group->enabled())
            return group;
    return nullptr;
}

bool isAncestor(const Object* ancestor, const Object* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

/// The looks of the buttons being drawn: a held button shrinks with all that lies on it.
class Looks {
  public:
    explicit Looks(const Object* focused) : focused_(focused) {}

    /// The look of `n`'s own button and the scale its rectangle is drawn at (its own and
    /// its button ancestors').
    std::pair<ButtonLook, Rect> enter(const UiNode& n) {
        while (!scalers_.empty() && !isAncestor(scalers_.back().object, n.object))
            scalers_.pop_back();
        Rect r = n.rect;
        for (const Scaler& s : scalers_) r = scaledAbout(r, s.center, s.scale);
        ButtonLook look;
        if (const Button* b = n.object->getComponent<Button>(); b && b->enabled())
            look = b->look(n.object == focused_);
        if (look.scale != 1) {
            r = scaledAbout(r, r.center(), look.scale);
            scalers_.push_back({n.object, n.rect.center(), look.scale});
        }
        return {look, r};
    }
    float scale() const {
        float s = 1;
        for (const Scaler& x : scalers_) s *= x.scale;
        return s;
    }

  private:
    struct Scaler {
        const Object* object;
        Vec2 center;  ///< of the button's rectangle before any scaling
        float scale;
    };
    const Object* focused_;
    std::vector<Scaler> scalers_;
};

// The focus of the group that hears the keys, outlined over everything: a few pixels outside
// its art as drawn. A group covered by a later one shows none.
void paintFocus(Canvas& c, const FocusGroup& g, const UiNode& n, const Rect& r) {
    const float grow = g.outline + 2;
    c.drawRectOutline({r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow},
                      faded(g.highlight, n.alpha), g.outline);
}
}  // namespace

Rect labelIconRect(Canvas& c, const Label& l, const Rect& r) {
    if (!l.icon) return {labelTextBox(l, r).center().x, r.center().y, 0, 0};
    return iconRect(labelRow(c, l, r, 1));
}

void paintInterface(Canvas& canvas, const std::vector<UiNode>& nodes, const Sprite& white) {
    const FocusGroup* group = topGroup(nodes);
    const Object* focused = group ? group->focusedObject() : nullptr;
    Looks looks(focused);
    const UiNode* focusNode = nullptr;
    Rect focusRect;
    for (const UiNode& n : nodes) {
        const auto [look, rect] = looks.enter(n);
        if (n.object == focused) focusNode = &n, focusRect = rect;
        if (n.alpha <= 0) continue;
        for (const auto& comp : n.object->components()) {
            if (!comp->enabled() || comp->removed()) continue;
            Component* c = comp.get();
            if (auto* img = dynamic_cast<UIImage*>(c))
                paintImage(canvas, *img, rect, look, n.alpha, white);
            else if (auto* label = dynamic_cast<Label*>(c))
                paintLabel(canvas, *label, rect, n.alpha, looks.scale());
            else if (auto* slider = dynamic_cast<Slider*>(c))
                paintSlider(canvas, *slider, rect, n.alpha);
            else if (auto* stick = dynamic_cast<Joystick*>(c))
                paintJoystick(canvas, *stick, rect, n.alpha);
        }
    }
    if (focusNode) paintFocus(canvas, *group, *focusNode, focusRect);
}

}  // namespace platform
