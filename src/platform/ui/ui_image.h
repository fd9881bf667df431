#pragma once
// An image on the interface: a sprite stretched over the object's rectangle, or a plain
// coloured rectangle (a panel) when it has no sprite. A fill amount below 1 shows only part
// of it (timer and health bars, cooldowns). (Named UIImage: platform::Image is the render
// module's pixel buffer.)
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_enums.h"

namespace platform {

class UIImage : public Behaviour<UIImage> {
  public:
    Asset<Sprite> sprite;  ///< none: a plain rectangle of `color`
    Color color;           ///< multiplies the sprite
    float fillAmount = 1;  ///< part shown, read each drawn frame [0, 1]
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Touches on the image stop here (panels shield what lies under them).
    bool raycastTarget = true;
    /// Fit the sprite inside the rectangle with its own proportions (centred).
    bool preserveAspect = false;

    void setSprite(Asset<Sprite> s) { sprite = std::move(s); }
    void setFillAmount(float amount) { fillAmount = clamp01(amount); }

    static void declare(Declaration<UIImage>& d) {
        d.field("sprite", &UIImage::sprite)
            .field("color", &UIImage::color)
            .field("fillAmount", &UIImage::fillAmount, "part shown [0, 1]")
            .field("fillMethod", &UIImage::fillMethod)
            .field("raycastTarget", &UIImage::raycastTarget, "blocks touches")
            .field("preserveAspect", &UIImage::preserveAspect);
    }
};

}  // namespace platform
