#pragma once
// The drawing backend shared by the world and screen canvases: an SDL renderer, the mapping
// from logical pixels of the view to the output's pixels (view_fit.h), and the caches of
// image textures and text. Internal to the render module.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/blit_sprite.h"
#include "platform/render/canvas.h"
#include "platform/render/circle_cache.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view_fit.h"

namespace platform {

class Painter {
  public:
    /// `direct` is the surface a software renderer draws into, if there is one: the world
    /// is then scaled onto it by hand, faster than SDL's general stretch.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* direct = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return output_; }

    /// Starts a frame laid on the output as `fit` says; clears any bars to black.
    void beginFrame(const ViewFit& fit);
    /// Ends the frame's text and texture bookkeeping (evicts what went unused).
    void endFrame();

    /// The world pass draws at the art's own resolution: into a target `pixelsHigh` rows
    /// high (16 per world unit) and as wide as the view's aspect, cleared to `background`,
    /// which endWorld
    /// scales onto the view with nearest-neighbour filtering. Sprites so land on whole art
    /// pixels and cost a sixteenth of the pixels they would at full size.
    void beginWorld(int pixelsHigh, Color background);
    void endWorld();

    /// Logical pixels to output pixels.
    SDL_FPoint toOutput(Vec2 logical) const;
    float scale() const { return scale_; }
    SDL_Rect viewport() const { return viewport_; }
    /// The logical size of the view of the frame being drawn (or of the last one).
    Vec2 viewSize() const { return viewSize_; }

    // Primitives in logical pixels.
    void fillRect(Rect r, Color c);
    /// A filled disc, `radius` in logical pixels; falls back to a triangle fan when too big.
    void disc(Vec2 center, float radius, Color c);
    /// Filled triangles, three logical points each.
    void triangles(std::span<const Vec2> points, Color c);
    /// Textured triangles: logical points and texture coordinates (0-1) of `image`.
    void texturedTriangles(const Sprite& sprite, std::span<const Vec2> points,
                           std::span<const Vec2> uv, Color tint);
    /// The sprite over `dst`, turned about its centre by degrees clockwise on screen.
    /// With `silhouette` the sprite's shape is drawn in the tint alone (a white flash).
    void sprite(const Sprite& sprite, Rect dst, float angleDeg, bool flipX, bool flipY, Color tint,
                bool silhouette = false);
    /// The part `srcFraction` (0-1 of width) of a sprite, drawn over `dst` (for fills).
    void spritePart(const Sprite& sprite, Rect dst, float widthFraction, Color tint);
    void text(std::string_view utf8, Vec2 pos, float pixelHeight, Color c, TextAlign align);
    Vec2 measureText(std::string_view utf8, float pixelHeight);

    TextureCache& textures() { return outputTextures_; }

  private:
    SDL_FRect snapped(Rect logical) const;
    /// Fills on the software target are done by hand (blend_fill.h): SDL blends them one
    /// pixel at a time. False when this output can't take that path.
    bool fillDirect(const SDL_FRect& out, SDL_Color k);
    /// Coloured text onto the software target by hand (blend_mask.h); false when this
    /// output can't take that path.
    bool textDirect(const TextCache::Line& line, int x, int y, SDL_Color k);
    /// Unturned sprites onto the software target by hand (blit_sprite.h).
    bool spriteDirect(const Sprite& s, unsigned variant, const SDL_FRect& out, SDL_Color k);
    /// The pixels drawn on now when they can be drawn on by hand: the offscreen output
    /// (clipped to the view) or the world's own pixels; null pixels otherwise.
    PixelTarget directTarget();
    static PixelRect clipped(const PixelRect& r, const PixelRect& clip);
    /// Offscreen, the world is drawn on pixels of its own (no read-back before the stretch),
    /// by a second software renderer with its own textures for what SDL still draws.
    bool ownWorld(int w, int h);
    void dropOwnWorld();
    void stretchInto(SDL_Surface& out, const SDL_FRect& dst, const std::uint32_t* source,
                     int sourcePitch);

    SDL_Renderer* output_;
    SDL_Renderer* renderer_;  // output_, or the world's own renderer during the world pass
    TextureCache outputTextures_;
    TextureCache* textures_;  // of renderer_
    TextCache text_;
    CircleCache circles_;
    std::vector<SDL_FRect> spans_;        // a disc's rows, reused
    float scale_ = 1;                     // output (or world target) pixels per logical pixel
    Vec2 origin_{0, 0};                   // where logical (0, 0) lands
    SDL_Rect viewport_{0, 0, 1280, 720};  // the view on the output, inside the bars
    Vec2 viewSize_{Canvas::kWidth, Canvas::kHeight};
    SDL_Surface* direct_;
    std::vector<std::uint32_t> worldPixels_;
    SDL_Texture* world_ = nullptr;
    SDL_Surface* worldSurface_ = nullptr;
    SDL_Renderer* worldRenderer_ = nullptr;
    std::unique_ptr<TextureCache> worldTextures_;
    int worldW_ = 0, worldH_ = 0;
    float frameScale_ = 1;
    Vec2 frameOrigin_{0, 0};
};

SDL_Color toSdl(Color c);

}  // namespace platform
