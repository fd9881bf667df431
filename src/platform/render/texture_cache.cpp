/*
 * Builds SDL textures and ARGB pixel copies of images and keeps up to eight variants of each. of()
 * and pixels() both find or create the image's entry through entryOf(), then fill the requested
 * variant on first use. Entries are keyed by the image's address but hold a weak pointer, so the
 * cache does not keep images alive. One failed flag per entry is shared by both paths and stops
 * further attempts for that image.
 */
#include "platform/render/texture_cache.h"

#include <vector>

#include "platform/core/log.h"

namespace platform {

namespace {
// Must pass before argbPixels runs, which trusts width and height when it indexes the pixels.
bool hasPixels(const Image& image) {
    if (image.width > 0 && image.height > 0 &&
        image.pixels.size() == static_cast<size_t>(image.width) * image.height)
        return true;
    log::error("image \"" + image.name + "\" has no pixels or a wrong pixel count; not drawn");
    return false;
}

// The image (RGBA) as ARGB, mirrored or whitened as the variant says.
std::vector<std::uint32_t> argbPixels(const Image& image, unsigned variant) {
    std::vector<std::uint32_t> argb(image.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        const int sy = variant & kMirrorY ? image.height - 1 - y : y;
        for (int x = 0; x < image.width; ++x) {
            // Mirroring reads from the opposite end: in an image 4 wide, x 0 takes column 3.
            const int sx = variant & kMirrorX ? image.width - 1 - x : x;
            std::uint32_t v = image.pixels[static_cast<size_t>(sy) * image.width + sx];
            if (variant & kSilhouette) v = 0xffffff00u | (v & 0xffu);
            // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
            argb[static_cast<size_t>(y) * image.width + x] = v >> 8 | v << 24;
        }
    }
    return argb;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) destroy(e);
}

void TextureCache::destroy(Entry& e) {
    for (auto*& t : e.textures) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
}

// The pointer stays valid until the entry is erased, since a rehash does not move map elements.
TextureCache::Entry* TextureCache::entryOf(const Sprite& sprite) {
    const Image* image = sprite.image.get();
    if (!image) return nullptr;
    auto it = entries_.find(image);
    // The same address can come back for a new image once the old one is gone.
    if (it != entries_.end() && it->second.image.expired()) {
        destroy(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end())
        it = entries_.emplace(image, Entry{sprite.image, {}, {}, false}).first;
    return &it->second;
}

// A variant is three bits used as an array index, hence the limit of 8. Variants made before a
// failure are still returned.
SDL_Texture* TextureCache::of(const Sprite& sprite, unsigned variant) {
    Entry* e = variant < 8 ? entryOf(sprite) : nullptr;
    if (!e) return nullptr;
    if (!e->textures[variant] && !e->failed) {
        e->textures[variant] = make(*sprite.image, variant);
        e->failed = e->textures[variant] == nullptr;
    }
    return e->textures[variant];
}

const std::vector<std::uint32_t>* TextureCache::pixels(const Sprite& sprite, unsigned variant) {
    Entry* e = variant < 8 ? entryOf(sprite) : nullptr;
    if (!e || e->failed) return nullptr;
    // Empty means not made yet: hasPixels guarantees at least one pixel, so a finished copy is not
    // empty.
    if (e->argb[variant].empty()) {
        if (!hasPixels(*sprite.image)) {
            e->failed = true;
            return nullptr;
        }
        e->argb[variant] = argbPixels(*sprite.image, variant);
    }
    return &e->argb[variant];
}

// In an image 64 wide, a sprite at x 16 with width 8 lies at 64 - 16 - 8 = 40 once mirrored.
SDL_Rect TextureCache::sourceRect(const Sprite& s, unsigned variant) {
    const int w = s.image ? s.image->width : 0, h = s.image ? s.image->height : 0;
    return {variant & kMirrorX ? w - s.x - s.w : s.x, variant & kMirrorY ? h - s.y - s.h : s.y, s.w,
            s.h};
}

SDL_Texture* TextureCache::make(const Image& image, unsigned variant) {
    if (!hasPixels(image)) return nullptr;
    // ARGB is the software renderer's own surface format: its blits take the fast path.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log::error("cannot make a texture for \"" + image.name + "\": " + SDL_GetError());
        return nullptr;
    }
    const std::vector<std::uint32_t> argb = argbPixels(image, variant);
    // The last argument is the length of a row in bytes, four per pixel.
    SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

// entryOf() replaces an expired entry only when its address is used again; the others hold their
// textures until this runs.
void TextureCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
