#pragma once
// Draws one sprite at its object's position, rotation and scale, tinted and optionally
// mirrored. The animator of the same object changes `sprite` as its states play.
#include "platform/core/field_traits.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public RendererBehaviour<SpriteRenderer> {
  public:
    Asset<Sprite> sprite;     ///< nothing is drawn while empty
    Color color{1, 1, 1, 1};  ///< multiplies the sprite's colours (alpha fades it)
    bool flipX = false;       ///< mirrored left-right about the pivot
    bool flipY = false;       ///< mirrored top-bottom about the pivot
    /// Hit feedback: 0 draws the sprite as it is, 1 draws its shape white [0, 1]. Drawing
    /// only; game code sets it for a frame or two.
    float flash = 0;

    void drawWorld(WorldCanvas& canvas) override;

    static void declare(Declaration<SpriteRenderer>& d) {
        declareBase(d);
        d.field("sprite", &SpriteRenderer::sprite, "sprite name, e.g. hero/idle_0")
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY)
            .field("flash", &SpriteRenderer::flash, "0-1 white hit flash");
    }
};

}  // namespace platform
