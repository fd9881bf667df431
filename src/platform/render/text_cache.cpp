/*
 * Renders lines of text to white textures and keeps them, along with the opened fonts, for reuse.
 * line() looks a text up by pixel size and string, rasterises it on a miss with a font from
 * font(), and stamps the entry with the current frame number. endFrame() advances that number and
 * drops entries whose stamp is too old. If SDL_ttf or a font fails to open, failed_ is set and
 * font() returns null from then on for all sizes, so the error is logged once.
 */
#include "platform/render/text_cache.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {
namespace {
constexpr std::uint64_t kKeepFrames = 120;  // unused lines live this many frames
// Not a hard cap: the cache can grow past it during a frame, and endFrame() then drops the lines
// that frame did not use.
constexpr size_t kMaxLines = 1024;
constexpr int kMaxPixelSize = 512;

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t sequenceLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xc3 starts two bytes, 0xe2 three. A stray
    // continuation byte (0x80 to 0xbf) matches none and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    if (n == 2 && c < 0xc2) return 0;  // overlong
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    return n;
}

// The alphas of the rasterised line (white, ARGB8888), which is all a coloured copy needs.
void keepCoverage(SDL_Surface& s, std::vector<std::uint8_t>& out) {
    // `out` stays empty if the format differs or the lock fails, so a line can have a texture but
    // no coverage.
    out.clear();
    if (s.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    if (SDL_MUSTLOCK(&s) && SDL_LockSurface(&s) != 0) return;
    out.resize(static_cast<size_t>(s.w) * s.h);
    // Rows lie `pitch` bytes apart, which may be more than w * 4, so each row's start is computed
    // from the pitch.
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) out[static_cast<size_t>(y) * s.w + x] = row[x] >> 24;
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
}
}  // namespace

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Fonts must be closed before TTF_Quit. The renderer must still exist, because destroying it frees
// its textures as well.
TextCache::~TextCache() {
    for (auto& [key, e] : lines_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (failed_) return nullptr;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            log::error(std::string("text is not drawn: SDL_ttf failed to start: ") +
                       TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(kFontPath, pixelSize);
    if (!f) {
        failed_ = true;
        log::error(std::string("text is not drawn: cannot open font \"") + kFontPath +
                   "\": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_.emplace(pixelSize, f);
    return f;
}

// An entry is stored even if the text is empty or rendering fails, so a failure is not retried on
// each call. The reference stays valid until endFrame() drops the entry, as map nodes do not move.
const TextCache::Line& TextCache::line(const std::string& utf8, int pixelSize) {
    auto key = std::make_pair(pixelSize, utf8);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Entry e;
        TTF_Font* f = utf8.empty() ? nullptr : font(pixelSize);
        if (f) {
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
                e.line.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.line.w = s->w;
                e.line.h = s->h;
                keepCoverage(*s, e.line.coverage);
                SDL_FreeSurface(s);
                if (e.line.texture) SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = lines_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.line;
}

int TextCache::width(const std::string& utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    auto it = lines_.find(std::make_pair(pixelSize, utf8));
    if (it != lines_.end()) return it->second.line.w;
    TTF_Font* f = font(pixelSize);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Without a font the pixel size stands in, so stacked lines still advance.
int TextCache::lineSkip(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

void TextCache::endFrame() {
    ++frame_;
    const bool full = lines_.size() > kMaxLines;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // frame_ has already moved on, so a line used in the frame just ended has age 1 and
        // survives even when the cache is full.
        const std::uint64_t age = frame_ - it->second.lastUsed;
        if (age > kKeepFrames || (full && age > 1)) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
