#include "platform/ui/ui_paint.h"

#include <algorithm>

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

Color buttonTint(const Object& o) {
    const Button* b = o.getComponent<Button>();
    if (!b || !b->enabled()) return {};
    if (!b->interactable) return b->disabledTint;
    return b->pressed() ? b->pressedTint : Color{};
}

Rect fitted(const Rect& r, const Sprite& s) {
    if (s.w <= 0 || s.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    float scale = std::min(r.w / float(s.w), r.h / float(s.h));
    float w = s.w * scale, h = s.h * scale;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void paintImage(Canvas& c, const UIImage& img, const Rect& r, Color tint, const Sprite& white) {
    const float fill = clamp01(img.fillAmount);
    const Color color = times(img.color, tint);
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

/// The font size that fits `text` and the label's icon into `width`.
float fittingSize(Canvas& c, const Label& l, const std::string& text, float width) {
    float size = l.fontSize;
    if (!l.shrinkToFit || width <= 0) return size;
    float textW = text.empty() ? 0 : c.measureText(text, size).x;
    float icon = iconWidth(l, size);
    float total = textW + icon + (textW > 0 && icon > 0 ? l.iconSpacing : 0);
    if (total <= width) return size;
    return std::max(l.minFontSize, size * width / total);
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

LabelLayout layoutLabel(Canvas& c, const Label& l, const Rect& r) {
    std::string text = l.text;
    if (l.wrap && !l.icon && r.w > 0 && c.measureText(text, l.fontSize).x > r.w)
        text = wrapped(c, text, l.fontSize, r.w);
    return {text, fittingSize(c, l, text, r.w)};
}

namespace {

void paintLabel(Canvas& c, const Label& l, const Rect& r, float alpha) {
    if (l.text.empty() && !l.icon) return;
    const LabelLayout shown = layoutLabel(c, l, r);
    const float fontSize = shown.fontSize;
    Vec2 size = shown.text.empty() ? Vec2{} : c.measureText(shown.text, fontSize);
    float iconW = iconWidth(l, fontSize);
    float gap = (iconW > 0 && size.x > 0) ? l.iconSpacing : 0;
    float total = size.x + gap + iconW;
    float left = l.alignment == TextAlign::Left    ? r.x
                 : l.alignment == TextAlign::Right ? r.x + r.w - total
                                                   : r.center().x - total * 0.5f;
    float cy = r.center().y;
    Color color = faded(l.color, alpha);
    if (!shown.text.empty()) {
        // Without an icon the canvas aligns each line; with one the text starts the row.
        float x = iconW > 0                         ? left
                  : l.alignment == TextAlign::Left  ? r.x
                  : l.alignment == TextAlign::Right ? r.x + r.w
                                                    : r.center().x;
        c.drawText(shown.text, {x, cy - size.y * 0.5f}, fontSize, color,
                   iconW > 0 ? TextAlign::Left : l.alignment);
    }
    if (iconW > 0)
        c.drawSprite(*l.icon.get(), {left + size.x + gap, cy - fontSize * 0.5f, iconW, fontSize},
                     faded({}, alpha));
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

// The focus of the group that hears the keys (the last one drawn), outlined over everything:
// a few pixels outside its art. A group covered by a later one shows none.
void paintFocus(Canvas& c, const std::vector<UiNode>& nodes) {
    const FocusGroup* g = nullptr;
    for (auto it = nodes.rbegin(); it != nodes.rend() && !g; ++it)
        if (const auto* group = it->object->getComponent<FocusGroup>(); group && group->enabled())
            g = group;
    if (!g || !g->focusedObject()) return;
    for (const UiNode& n : nodes) {
        if (n.object != g->focusedObject()) continue;
        const float grow = g->outline + 2;
        c.drawRectOutline(
            {n.rect.x - grow, n.rect.y - grow, n.rect.w + 2 * grow, n.rect.h + 2 * grow},
            faded(g->highlight, n.alpha), g->outline);
    }
}
}  // namespace

void paintInterface(Canvas& canvas, const std::vector<UiNode>& nodes, const Sprite& white) {
    for (const UiNode& n : nodes) {
        if (n.alpha <= 0) continue;
        for (const auto& comp : n.object->components()) {
            if (!comp->enabled() || comp->removed()) continue;
            Component* c = comp.get();
            if (auto* img = dynamic_cast<UIImage*>(c))
                paintImage(canvas, *img, n.rect, faded(buttonTint(*n.object), n.alpha), white);
            else if (auto* label = dynamic_cast<Label*>(c))
                paintLabel(canvas, *label, n.rect, n.alpha);
            else if (auto* slider = dynamic_cast<Slider*>(c))
                paintSlider(canvas, *slider, n.rect, n.alpha);
            else if (auto* stick = dynamic_cast<Joystick*>(c))
                paintJoystick(canvas, *stick, n.rect, n.alpha);
        }
    }
    paintFocus(canvas, nodes);
}

}  // namespace platform
