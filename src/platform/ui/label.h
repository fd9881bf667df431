#pragma once
// Text on the interface. A label may carry an icon drawn right after its text (a coin after a
// price). LocalizedLabel shows a phrase of the current language and follows language changes.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_enums.h"

namespace platform {

class Label : public Behaviour<Label> {
  public:
    std::string text;     ///< UTF-8; '\n' breaks lines
    float fontSize = 32;  ///< logical pixels [> 0]
    Color color;
    TextAlign alignment = TextAlign::Center;  ///< within the object's rectangle
    Asset<Sprite> icon;                       ///< drawn after the text, as tall as a line
    float iconSpacing = 6;                    ///< logical pixels between text and icon
    /// Draw smaller (down to minFontSize) when the text and icon are wider than the rectangle.
    bool shrinkToFit = true;
    float minFontSize = 12;  ///< logical pixels [> 0]
    /// Break a text too wide for the rectangle at its spaces onto further lines (labels
    /// without an icon), before any shrinking.
    bool wrap = false;
    /// Logical pixels kept clear inside the box at the left and right of the text and icon
    /// (wrapping and shrinking fit into what is left) [>= 0].
    float margin = 8;

    void setText(std::string value) { text = std::move(value); }

    template <class D>
    static void declareLabel(Declaration<D>& d) {
        d.template field<std::string>("text", &D::text)
            .template field<float>("fontSize", &D::fontSize, "logical pixels")
            .atLeast(1)
            .template field<Color>("color", &D::color)
            .template field<TextAlign>("alignment", &D::alignment)
            .template field<Asset<Sprite>>("icon", &D::icon, "drawn after the text")
            .template field<float>("iconSpacing", &D::iconSpacing, "logical pixels")
            .template field<bool>("shrinkToFit", &D::shrinkToFit)
            .template field<float>("minFontSize", &D::minFontSize, "logical pixels")
            .template field<bool>("wrap", &D::wrap)
            .template field<float>("margin", &D::margin, "logical pixels, left and right")
            .atLeast(0);
    }
    static void declare(Declaration<Label>& d) { declareLabel(d); }
};

/// A label whose text is the phrase `phrase` in the current language. The text is refreshed
/// when the label is enabled, when the phrase is set and at once on a language change.
class LocalizedLabel : public Label {
  public:
    std::string phrase;  ///< phrase name in assets/phrases/<language>.json

    const ClassInfo& classInfo() const override { return ClassInfo::of<LocalizedLabel>(); }
    void onEnable() override { refresh(); }

    /// Shows another phrase from now on.
    void setPhrase(std::string name);
    /// Rewrites `text` from the phrase (without a UI module, the phrase name is shown).
    void refresh();

    static void declare(Declaration<LocalizedLabel>& d) {
        declareLabel(d);
        d.field("phrase", &LocalizedLabel::phrase, "phrase name");
    }
};

}  // namespace platform
