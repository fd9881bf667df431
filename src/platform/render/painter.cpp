/*
 * Turns drawing calls in logical pixels into output pixels through one scale and origin, which
 * change with the pass. A frame runs beginFrame, then beginWorld and endWorld around the world,
 * then the screen drawing, then endFrame. The world pass swaps the mapping, and where it can the
 * renderer and texture cache too, for those of a small target; endWorld puts them back and
 * stretches the target onto the view. Fills, text and unturned sprites write pixels by hand where
 * the current target allows it and go through SDL otherwise.
 */
#include "platform/render/painter.h"

#include "platform/render/blend_fill.h"
#include "platform/render/blend_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

SDL_Color toSdl(Color c) {
    // Clamped before the cast, since a Uint8 would wrap: 1.2 would give 306 and end as 50.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A direct surface is kept only if it is ARGB8888 and needs no lock, because the drawing code
// writes its pixels as 32-bit words at any moment. Otherwise direct_ is null and drawing on the
// output goes through SDL.
Painter::Painter(SDL_Renderer* renderer, SDL_Surface* direct)
    : output_(renderer),
      renderer_(renderer),
      outputTextures_(renderer),
      textures_(&outputTextures_),
      text_(renderer),
      direct_(direct && direct->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(direct)
                  ? direct
                  : nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer and the direct surface stay the caller's. The renderer must outlive the painter, as
// world_ is a texture of it.
Painter::~Painter() {
    if (world_) SDL_DestroyTexture(world_);
    dropOwnWorld();
}

void Painter::dropOwnWorld() {
    worldTextures_.reset();  // its textures go before their renderer
    if (worldRenderer_) SDL_DestroyRenderer(worldRenderer_);
    // Freed after the renderer that draws into it. Clearing both pointers lets this run again, as
    // it does from ownWorld and the destructor.
    if (worldSurface_) SDL_FreeSurface(worldSurface_);
    worldRenderer_ = nullptr;
    worldSurface_ = nullptr;
}

// Keeps surface, renderer and textures while the size stays the same; a new size rebuilds all
// three. A partial failure is undone, so the world's surface and renderer exist together or not at
// all.
bool Painter::ownWorld(int w, int h) {
    if (worldSurface_ && worldSurface_->w == w && worldSurface_->h == h) return true;
    dropOwnWorld();
    worldSurface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    worldRenderer_ = worldSurface_ ? SDL_CreateSoftwareRenderer(worldSurface_) : nullptr;
    if (!worldRenderer_) {
        dropOwnWorld();
        return false;
    }
    SDL_SetRenderDrawBlendMode(worldRenderer_, SDL_BLENDMODE_BLEND);
    worldTextures_ = std::make_unique<TextureCache>(worldRenderer_);
    return true;
}

void Painter::beginFrame(const ViewFit& fit) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    scale_ = fit.scale;
    viewSize_ = fit.size;
    viewport_ = {fit.x, fit.y, fit.w, fit.h};
    origin_ = {static_cast<float>(viewport_.x), static_cast<float>(viewport_.y)};
    const int vw = viewport_.w, vh = viewport_.h;
    // The world pass covers the view; only the letterbox bars need clearing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Top, bottom, left, right. A 1280x720 view centred on a 1280x960 output gives bars 120 high
    // above and below, while the side bars have no width and are skipped.
    const SDL_Rect bars[4] = {{0, 0, ow, viewport_.y},
                              {0, viewport_.y + vh, ow, oh - viewport_.y - vh},
                              {0, viewport_.y, viewport_.x, vh},
                              {viewport_.x + vw, viewport_.y, ow - viewport_.x - vw, vh}};
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    // Set only after the bars, which lie outside it.
    SDL_RenderSetClipRect(renderer_, &viewport_);
}

// The width is rounded up so the target covers the view's whole aspect: 180 rows for a 1366x768
// view need 320.16 columns and get 321. The view's height must not be zero, so beginFrame has to
// come first.
void Painter::beginWorld(int pixelsHigh, Color background) {
    const int h = std::clamp(pixelsHigh, 16, 2048);
    const int w = static_cast<int>(std::ceil(h * viewSize_.x / viewSize_.y));
    // Kept for endWorld, which needs the view's mapping again to place the finished target.
    frameScale_ = scale_;
    frameOrigin_ = origin_;
    const SDL_Color bg = toSdl(background);
    if (direct_ && ownWorld(w, h)) {
        worldW_ = w;
        worldH_ = h;
        // The background is made opaque whatever its alpha.
        SDL_FillRect(worldSurface_, nullptr,
                     0xff000000u | std::uint32_t{bg.r} << 16 | std::uint32_t{bg.g} << 8 | bg.b);
        // From here to endWorld every primitive draws on the world's own surface. Renderer and
        // texture cache must change together, because an SDL texture works only with the renderer
        // that made it.
        renderer_ = worldRenderer_;
        textures_ = worldTextures_.get();
        scale_ = h / viewSize_.y;
        origin_ = {(w - viewSize_.x * scale_) * 0.5f, 0};
        return;
    }
    if (!world_ || w != worldW_ || h != worldH_) {
        if (world_) SDL_DestroyTexture(world_);
        world_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (world_) {
            // The stretch replaces what is on the view, so the target's alpha must not blend;
            // nearest scaling keeps the art's pixels hard-edged.
            SDL_SetTextureBlendMode(world_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(world_, SDL_ScaleModeNearest);
        }
        worldW_ = w;
        worldH_ = h;
    }
    // On failure scale_ and origin_ keep the view's values, so the world is drawn at full size,
    // and endWorld finds no target of its own and returns.
    if (!world_ || SDL_SetRenderTarget(renderer_, world_) != 0) {
        // No target textures here: draw the world straight onto the view.
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &viewport_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // Logical pixels onto the target: full height, centred across the extra part column.
    scale_ = h / viewSize_.y;
    origin_ = {(w - viewSize_.x * scale_) * 0.5f, 0};
}

// Brings the target to the view in one of three ways: from the world's own surface, from pixels
// read back out of the target texture, or by an SDL copy when there is no direct surface or the
// read fails. Without an active target it does nothing.
void Painter::endWorld() {
    const bool own = renderer_ == worldRenderer_ && worldRenderer_;
    if (!own && (!world_ || SDL_GetRenderTarget(renderer_) != world_)) return;
    if (own) {
        // SDL queues its drawing, so the queue must reach the surface before the stretch reads the
        // pixels.
        SDL_RenderFlush(worldRenderer_);
        renderer_ = output_;
        textures_ = &outputTextures_;
    }
    if (direct_ && !own) worldPixels_.resize(static_cast<size_t>(worldW_) * worldH_);
    // Reads the current render target, so it has to come before the switch back to the output.
    const bool read = direct_ && !own &&
                      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           worldPixels_.data(), worldW_ * 4) == 0;
    if (!own) SDL_SetRenderTarget(renderer_, nullptr);
    // The target's mapping is set aside because toOutput must already use the view's mapping
    // below.
    const float targetScale = scale_;
    const Vec2 targetOrigin = origin_;
    scale_ = frameScale_;
    origin_ = frameOrigin_;
    SDL_RenderSetClipRect(renderer_, &viewport_);
    // The target's corners in logical pixels, then on the output.
    const SDL_FPoint a = toOutput({-targetOrigin.x / targetScale, -targetOrigin.y / targetScale});
    // With the 321x180 target of a 1366x768 view the scale is 0.234375 and the origin 0.42, so the
    // corners lie at -1.8 and 1367.8. The destination sticks out a little on both sides and the
    // view cuts it off.
    const SDL_FPoint b = toOutput(
        {(worldW_ - targetOrigin.x) / targetScale, (worldH_ - targetOrigin.y) / targetScale});
    const SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
    if (own)
        stretchInto(*direct_, dst, static_cast<const std::uint32_t*>(worldSurface_->pixels),
                    worldSurface_->pitch);
    else if (read)
        stretchInto(*direct_, dst, worldPixels_.data(), worldW_ * 4);
    else
        SDL_RenderCopyF(renderer_, world_, nullptr, &dst);
}

// Fills the whole viewport from the source, whose size is worldW_ by worldH_. The viewport must
// lie inside `out`, as rows are written without clipping. sourcePitch is in bytes.
void Painter::stretchInto(SDL_Surface& out, const SDL_FRect& dst, const std::uint32_t* source,
                          int sourcePitch) {
    // Nearest-neighbour, as SDL's stretch, but each source row is widened once and copied
    // to the output rows it covers: about four times fewer pixels looked up at 720p.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(&out) && SDL_LockSurface(&out) != 0) return;
    const SDL_Rect& v = viewport_;
    // One column table serves all rows. Pixel centres are sampled: from 320 to 1280 columns, x = 3
    // gives 0.875 and reads column 0, x = 4 gives 1.125 and reads column 1. The clamp holds
    // rounding at the edges inside the source.
    std::vector<int> sourceX(static_cast<size_t>(v.w));
    for (int x = 0; x < v.w; ++x)
        sourceX[x] = std::clamp(static_cast<int>((v.x + x + 0.5f - dst.x) * worldW_ / dst.w), 0,
                                worldW_ - 1);
    auto* base = static_cast<std::uint8_t*>(out.pixels);
    // No source row is -1, so the first output row is always looked up and lastRow is set before
    // it is copied.
    int lastSource = -1;
    std::uint32_t* lastRow = nullptr;
    for (int y = 0; y < v.h; ++y) {
        const int sy = std::clamp(static_cast<int>((v.y + y + 0.5f - dst.y) * worldH_ / dst.h), 0,
                                  worldH_ - 1);
        auto* row =
            reinterpret_cast<std::uint32_t*>(base + static_cast<size_t>(v.y + y) * out.pitch) + v.x;
        // lastRow points into the output itself, at the row widened last. With 180 rows stretched
        // to 720, three rows in four take this copy.
        if (sy == lastSource) {
            std::memcpy(row, lastRow, static_cast<size_t>(v.w) * 4);
            continue;
        }
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            reinterpret_cast<const std::uint8_t*>(source) + static_cast<size_t>(sy) * sourcePitch);
        for (int x = 0; x < v.w; ++x) row[x] = src[sourceX[x]];
        lastSource = sy;
        lastRow = row;
    }
    if (SDL_MUSTLOCK(&out)) SDL_UnlockSurface(&out);
}

// Both caches are pruned, as sprites may have been drawn through either. The world's cache exists
// only once the world has had its own surface.
void Painter::endFrame() {
    text_.endFrame();
    outputTextures_.prune();
    if (worldTextures_) worldTextures_->prune();
}

// The result depends on the pass: between beginWorld and endWorld these are pixels of the world
// target, not of the output.
SDL_FPoint Painter::toOutput(Vec2 p) const {
    return {origin_.x + p.x * scale_, origin_.y + p.y * scale_};
}

SDL_FRect Painter::snapped(Rect r) const {
    // Both edges rounded, so neighbours share an edge: the software renderer truncates, and
    // 106.9999 next to 107.0001 would leave a one-pixel seam between tiles.
    const SDL_FPoint a = toOutput({r.x, r.y}), b = toOutput({r.x + r.w, r.y + r.h});
    // Taking the lesser and greater edge turns a negative width or height into a positive one.
    // Edges at 10.4 and 20.6 become 10 and 21; edges at 10.1 and 10.4 both become 10, which leaves
    // a width of 0.
    const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::fillRect(Rect r, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    const SDL_FRect out = snapped(r);
    SDL_Color k = toSdl(c);
    if (k.a > 0 && fillDirect(out, k)) return;
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &out);
}

// Decides for fills, text and sprites alike whether they may write pixels by hand. During a world
// pass on its own surface the whole surface is open; on the output only the part inside the view.
PixelTarget Painter::directTarget() {
    if (worldRenderer_ && renderer_ == worldRenderer_)
        return {static_cast<std::uint32_t*>(worldSurface_->pixels),
                worldSurface_->pitch,
                {0, 0, worldSurface_->w, worldSurface_->h}};
    // With a target texture set, SDL draws into the texture, and writing to direct_ would put the
    // world on the output instead.
    if (!direct_ || renderer_ != output_ || SDL_GetRenderTarget(renderer_) != nullptr) return {};
    // The view is the clip rectangle in force on the output.
    const PixelRect view{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    return {static_cast<std::uint32_t*>(direct_->pixels), direct_->pitch,
            clipped(view, {0, 0, direct_->w, direct_->h})};
}

// Rectangles that don't meet give a width or height of 0, never a negative one, and callers test
// for that before using x and y. A span at 5 of width 10 cut to 0-8 keeps x = 5 and width 3.
PixelRect Painter::clipped(const PixelRect& r, const PixelRect& clip) {
    const int x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const int x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {
// Matches ARGB8888, the format of both surfaces that are written by hand.
std::uint32_t argbOf(SDL_Color k) {
    return (std::uint32_t{k.a} << 24) | (std::uint32_t{k.r} << 16) | (std::uint32_t{k.g} << 8) |
           k.b;
}
// The pitch counts bytes, so the row offset is added to a byte pointer; x is added after the cast
// back and counts pixels.
std::uint32_t* pixelAt(const PixelTarget& t, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(t.pixels) +
                                            static_cast<size_t>(y) * t.pitchBytes) +
           x;
}
}  // namespace

// True means the fill is dealt with, even when it lies wholly outside the clip and draws nothing.
// False means there are no pixels to write, and the caller must use SDL.
bool Painter::fillDirect(const SDL_FRect& out, SDL_Color k) {
    const PixelTarget t = directTarget();
    if (!t.pixels) return false;
    // As SDL fills: a rectangle is at least one pixel wide and high.
    const PixelRect c =
        clipped({static_cast<int>(out.x), static_cast<int>(out.y),
                 std::max(1, static_cast<int>(out.w)), std::max(1, static_cast<int>(out.h))},
                t.clip);
    if (c.w <= 0 || c.h <= 0) return true;
    SDL_RenderFlush(renderer_);  // what SDL queued lies under the fill
    // Only a see-through colour has to be mixed with what is there; an opaque one overwrites it.
    if (k.a < 255) {
        blendFill(pixelAt(t, c.x, c.y), c.w, c.h, t.pitchBytes, argbOf(k));
        return true;
    }
    for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(pixelAt(t, c.x, y), c.w, argbOf(k));
    return true;
}

bool Painter::textDirect(const TextCache::Line& line, int x, int y, SDL_Color k) {
    // The mask is read by hand as one byte per pixel, so a line whose coverage has another size is
    // left to its texture.
    if (line.coverage.size() != static_cast<size_t>(line.w) * line.h) return false;
    const PixelTarget t = directTarget();
    if (!t.pixels) return false;
    const PixelRect c = clipped({x, y, line.w, line.h}, t.clip);
    if (c.w <= 0 || c.h <= 0) return true;
    SDL_RenderFlush(renderer_);
    // Skips the part of the mask that was clipped away: text at x = -3 cut to 0 starts 3 bytes
    // into each row. The row step stays line.w, the full width of the mask.
    const std::uint8_t* mask =
        line.coverage.data() + static_cast<size_t>(c.y - y) * line.w + (c.x - x);
    blendMask(pixelAt(t, c.x, c.y), c.w, c.h, t.pitchBytes, mask, line.w, argbOf(k));
    return true;
}

bool Painter::spriteDirect(const Sprite& s, unsigned variant, const SDL_FRect& out, SDL_Color k) {
    const PixelTarget t = directTarget();
    if (!t.pixels || !s.image) return false;
    const SDL_Rect src = TextureCache::sourceRect(s, variant);
    // A source that reaches outside the image goes back to SDL, since the blit reads the pixel
    // array directly.
    if (src.x < 0 || src.y < 0 || src.x + src.w > s.image->width || src.y + src.h > s.image->height)
        return false;
    // Both passes share the pixels: they don't belong to a renderer.
    const std::vector<std::uint32_t>* px = outputTextures_.pixels(s, variant);
    if (!px) return true;  // nothing to draw, as SDL would draw nothing
    SDL_RenderFlush(renderer_);
    // The array holds the whole image, hence the image's width beside the source rectangle. `out`
    // comes from snapped, so the casts to int lose no fraction.
    blitSprite(t, px->data(), s.image->width, {src.x, src.y, src.w, src.h},
               {static_cast<int>(out.x), static_cast<int>(out.y), static_cast<int>(out.w),
                static_cast<int>(out.h)},
               argbOf(k));
    return true;
}

// A disc is drawn as rows one pixel high, looked up by its radius in output pixels, so the same
// logical radius can use different rows in the world pass and on the screen.
void Painter::disc(Vec2 center, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    const CircleCache::Disc* d = circles_.of(radius * scale_);
    if (!d) {
        // About one segment per pixel of radius, within limits: a radius of 200 pixels gets 96.
        const int segments = std::clamp(static_cast<int>(radius * scale_), 12, 96);
        std::vector<Vec2> tris;
        tris.reserve(segments * 3);
        for (int i = 0; i < segments; ++i) {
            const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
            tris.push_back(center);
            tris.push_back(center + Vec2{std::cos(a0), std::sin(a0)} * radius);
            tris.push_back(center + Vec2{std::cos(a1), std::sin(a1)} * radius);
        }
        triangles(tris, c);
        return;
    }
    const SDL_FPoint o = toOutput(center);
    const float half = d->size * 0.5f;
    // The corner is rounded, not the centre, so every row starts on a whole pixel for odd and even
    // sizes alike.
    const float left = std::round(o.x - half), top = std::round(o.y - half);
    spans_.clear();
    for (const CircleCache::Span& s : d->rows)
        spans_.push_back({left + s.x, top + s.y, static_cast<float>(s.w), 1});
    const SDL_Color k = toSdl(c);
    // Asked once for the whole disc. With pixels at hand fillDirect can't refuse a row, so its
    // result needs no check.
    if (directTarget().pixels) {
        for (const SDL_FRect& span : spans_) fillDirect(span, k);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectsF(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

void Painter::triangles(std::span<const Vec2> points, Color c) {
    if (points.size() < 3 || c.a <= 0) return;
    // Leftover points that make no full triangle are dropped: 7 points give 6 vertices.
    std::vector<SDL_Vertex> v(points.size() - points.size() % 3);
    const SDL_Color k = toSdl(c);
    for (size_t i = 0; i < v.size(); ++i) v[i] = {toOutput(points[i]), k, {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::texturedTriangles(const Sprite& sprite, std::span<const Vec2> points,
                                std::span<const Vec2> uv, Color tint) {
    SDL_Texture* t = textures_->of(sprite);
    if (!t || points.size() < 3 || uv.size() < points.size()) return;
    // Modulation stays on a cached texture, so the tint of an earlier sprite call would otherwise
    // multiply into this one.
    SDL_SetTextureColorMod(t, 255, 255, 255);  // the vertex colours carry the tint
    SDL_SetTextureAlphaMod(t, 255);
    const float iw = 1.0f / sprite.image->width, ih = 1.0f / sprite.image->height;
    std::vector<SDL_Vertex> v(points.size() - points.size() % 3);
    const SDL_Color k = toSdl(tint);
    for (size_t i = 0; i < v.size(); ++i) {
        // The coordinates run over the sprite's rectangle, not the image. For a sprite at x = 32,
        // 16 wide, in an image 64 wide, u = 0.5 is pixel 40 and becomes 0.625.
        SDL_FPoint tex{(sprite.x + uv[i].x * sprite.w) * iw, (sprite.y + uv[i].y * sprite.h) * ih};
        v[i] = {toOutput(points[i]), k, tex};
    }
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Tries the hand-written blit first for unturned sprites, then SDL. A negative size doesn't mirror
// the sprite, as snapped makes it positive; only the flip flags do.
void Painter::sprite(const Sprite& s, Rect dst, float angleDeg, bool flipX, bool flipY, Color tint,
                     bool silhouette) {
    if (dst.w == 0 || dst.h == 0) return;
    // Unturned sprites use a mirrored texture instead of a flipped copy: a plain blit.
    const bool turned = angleDeg != 0;
    const unsigned variant = (silhouette ? kSilhouette : 0u) | (!turned && flipX ? kMirrorX : 0u) |
                             (!turned && flipY ? kMirrorY : 0u);
    const SDL_FRect out = snapped(dst);
    const SDL_Color k = toSdl(tint);
    if (!turned && spriteDirect(s, variant, out, k)) return;
    SDL_Texture* t = textures_->of(s, variant);
    if (!t) return;
    // Asked with the same variant as the texture, so that rectangle and pixels belong together.
    const SDL_Rect src = TextureCache::sourceRect(s, variant);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    if (!turned) {
        SDL_RenderCopyF(renderer_, t, &src, &out);
        return;
    }
    // A turned sprite uses the unmirrored texture, so its flips are applied here. The null centre
    // makes SDL turn it about the middle of `out`.
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, &src, &out, angleDeg, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Cuts the destination and the texture coordinates by the same fraction, so the art is cropped and
// not squeezed: 0.25 over a width of 40 shows the sprite's left quarter in the left 10 pixels.
void Painter::spritePart(const Sprite& s, Rect dst, float widthFraction, Color tint) {
    SDL_Texture* t = textures_->of(s);
    widthFraction = clamp01(widthFraction);
    if (!t || widthFraction <= 0) return;
    Vec2 p[6] = {{dst.x, dst.y},
                 {dst.x + dst.w * widthFraction, dst.y},
                 {dst.x + dst.w * widthFraction, dst.y + dst.h},
                 {dst.x, dst.y},
                 {dst.x + dst.w * widthFraction, dst.y + dst.h},
                 {dst.x, dst.y + dst.h}};
    Vec2 uv[6] = {{0, 0}, {widthFraction, 0}, {widthFraction, 1},
                  {0, 0}, {widthFraction, 1}, {0, 1}};
    texturedTriangles(s, p, uv, tint);
}

void Painter::text(std::string_view utf8, Vec2 pos, float pixelHeight, Color c, TextAlign align) {
    if (pixelHeight <= 0 || c.a <= 0 || utf8.empty()) return;
    // Glyphs are sized in whole output pixels, at least 1, so text is laid out for its final size
    // and not scaled afterwards.
    const int px = std::max(1, static_cast<int>(std::lround(pixelHeight * scale_)));
    const std::string clean = sanitizeUtf8(utf8);
    const SDL_Color k = toSdl(c);
    SDL_FPoint o = toOutput(pos);
    const float skip = static_cast<float>(text_.lineSkip(px));
    size_t start = 0;
    // Runs once more when the text ends in a newline, giving an empty last row. A row without a
    // texture draws nothing but still takes its line of height.
    for (int row = 0; start <= clean.size(); ++row) {
        size_t end = clean.find('\n', start);
        if (end == std::string::npos) end = clean.size();
        const auto& line = text_.line(clean.substr(start, end - start), px);
        if (line.texture) {
            // Each line is aligned by its own width about the same x.
            float x = align == TextAlign::Left     ? o.x
                      : align == TextAlign::Center ? o.x - line.w * 0.5f
                                                   : o.x - line.w;
            SDL_FRect dst{std::round(x), std::round(o.y + row * skip), static_cast<float>(line.w),
                          static_cast<float>(line.h)};
            if (!textDirect(line, static_cast<int>(dst.x), static_cast<int>(dst.y), k)) {
                SDL_SetTextureColorMod(line.texture, k.r, k.g, k.b);
                SDL_SetTextureAlphaMod(line.texture, k.a);
                SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
            }
        }
        start = end + 1;
    }
}

// Rounds the height and splits lines just as text does, so the two agree under the same scale:
// height 15 at scale 1.5 is 22.5 and becomes 23 pixels in both. The result is divided by scale_ to
// get back to logical pixels, so measure in the pass that draws.
Vec2 Painter::measureText(std::string_view utf8, float pixelHeight) {
    if (pixelHeight <= 0 || utf8.empty()) return {0, 0};
    const int px = std::max(1, static_cast<int>(std::lround(pixelHeight * scale_)));
    const std::string clean = sanitizeUtf8(utf8);
    int widest = 0, lines = 0;
    size_t start = 0;
    while (start <= clean.size()) {
        size_t end = clean.find('\n', start);
        if (end == std::string::npos) end = clean.size();
        widest = std::max(widest, text_.width(clean.substr(start, end - start), px));
        ++lines;
        start = end + 1;
    }
    return {widest / scale_, lines * text_.lineSkip(px) / scale_};
}

}  // namespace platform
