#pragma once
// What makes a dropped item about to vanish easy to see, drawing only. From the moment its
// DeSpawnItem starts blinking, a ring round the item empties like a clock with the seconds
// left (full at 4 s, gone at 0), brightest while the blink has faded the item out, and the
// item glints white each time the blink brings it back to full. The blink itself, the
// sprite's alpha and its timing, stays DeSpawnItem's; nothing here changes the item's life.
#include "platform/render/renderer.h"

namespace platform {
class SpriteRenderer;
}
class DeSpawnItem;

class ExpiryCue : public platform::RendererBehaviour<ExpiryCue> {
  public:
    platform::Color color{1, 0.97f, 0.8f, 1};         ///< the ring's
    platform::Color shadow{0.2f, 0.1f, 0.03f, 0.6f};  ///< a wider band under it, for contrast
    float radius = 0.5f;                              ///< world units, to the ring's middle [> 0]
    float width = 0.09f;                              ///< world units [> 0]
    float glint = 0.6f;  ///< white over the item at the blink's full alpha [0, 1]

    /// How much of the ring is left [0, 1], and how bright it is [0, 1]; 0 and 0 before the
    /// blinking starts or while the item is hidden.
    float ringLeft() const;
    float ringAlpha() const;

    void onFirstFrame() override;
    /// After the frame's routines: the glint follows this frame's blink.
    void onAfterFrame() override;
    void drawWorld(platform::WorldCanvas& canvas) override;

    static void declare(platform::Declaration<ExpiryCue>& d) {
        declareBase(d);
        d.field("color", &ExpiryCue::color)
            .field("shadow", &ExpiryCue::shadow)
            .field("radius", &ExpiryCue::radius, "world units")
            .atLeast(0.01)
            .field("width", &ExpiryCue::width, "world units")
            .atLeast(0.01)
            .field("glint", &ExpiryCue::glint, "0-1 white at the blink's full alpha")
            .range(0, 1);
    }

  private:
    void drawRing(platform::WorldCanvas& canvas, float bandWidth, platform::Color c) const;
    /// The item is shown and blinking.
    bool showing() const;

    platform::Ref<DeSpawnItem> life_;
    platform::Ref<platform::SpriteRenderer> sprite_;
};
