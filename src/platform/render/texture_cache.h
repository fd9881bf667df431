#pragma once
// Textures of images, made the first time a sprite of the image is drawn and dropped when
// the image is gone. Besides the image as it is, an image can have mirrored and white
// (silhouette) variants, each made on first use: drawing a mirrored copy is a plain copy,
// which the software renderer does far faster than a flipped one.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"

namespace platform {

enum TextureVariant : unsigned {
    kMirrorX = 1u << 0,
    kMirrorY = 1u << 1,
    kSilhouette = 1u << 2,  ///< every pixel white, alpha kept (hit flashes)
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of the sprite's image in a variant (TextureVariant bits), or null (logged
    /// once per image) if it can't be made.
    SDL_Texture* of(const Sprite& sprite, unsigned variant = 0);
    /// The ARGB pixels of the sprite's image in a variant, for drawing by hand; null if the
    /// image has none.
    const std::vector<std::uint32_t>* pixels(const Sprite& sprite, unsigned variant = 0);
    /// The sprite's rectangle inside a variant's texture (mirroring moves it).
    static SDL_Rect sourceRect(const Sprite& sprite, unsigned variant);
    /// Drops the textures of images that no longer exist.
    void prune();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Image> image;
        std::array<SDL_Texture*, 8> textures{};
        std::array<std::vector<std::uint32_t>, 8> argb;
        bool failed = false;
    };
    Entry* entryOf(const Sprite& sprite);
    SDL_Texture* make(const Image& image, unsigned variant);
    static void destroy(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace platform
