#pragma once
// Text through SDL2_ttf with DejaVu Sans: one font per pixel size and one texture per
// rendered line, kept while it is drawn and dropped after a few unused frames.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Replaces every byte sequence that is not valid UTF-8 with '?'.
std::string sanitizeUtf8(std::string_view text);

class TextCache {
  public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;      ///< white text; null for an empty line
        int w = 0, h = 0;                    ///< output pixels
        std::vector<std::uint8_t> coverage;  ///< w * h alphas, for blending by hand
    };
    /// A rendered line at `pixelSize` output pixels; w/h 0 if the font is unavailable.
    const Line& line(const std::string& utf8, int pixelSize);
    /// Width in output pixels of a line, without making a texture.
    int width(const std::string& utf8, int pixelSize);
    int lineSkip(int pixelSize);
    /// Ages the cache by one frame and drops lines unused for a while.
    void endFrame();

  private:
    struct Entry {
        Line line;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Entry, std::less<>> lines_;
    std::uint64_t frame_ = 0;
    bool ttfStarted_ = false;
    bool failed_ = false;
};

}  // namespace platform
