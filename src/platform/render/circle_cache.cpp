/*
 * Turns a radius into rows of pixel spans and keeps the result, so nearby radii that round to the
 * same quarter share one disc.
 */
#include "platform/render/circle_cache.h"

#include <cmath>

namespace platform {
namespace {
constexpr int kMaxQuarters = 1024 * 4;
constexpr size_t kMaxDiscs = 64;  // beyond this (radii animating), start again
}  // namespace

const CircleCache::Disc* CircleCache::of(float radius) {
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0)) return nullptr;
    const long quarters = std::lround(radius * 4);
    if (quarters < 1 || quarters > kMaxQuarters) return nullptr;
    const int key = static_cast<int>(quarters);
    if (auto it = discs_.find(key); it != discs_.end()) return &it->second;
    // Clearing ends every pointer handed out earlier, so callers must use a disc before asking for
    // another.
    if (discs_.size() >= kMaxDiscs) discs_.clear();
    return &discs_.emplace(key, make(key)).first->second;
}

CircleCache::Disc CircleCache::make(int quarters) {
    const float r = quarters * 0.25f;
    Disc d;
    d.size = static_cast<int>(std::ceil(2 * r));
    const float c = d.size * 0.5f;
    // A pixel is inside when its centre is, as the renderer fills triangles.
    for (int y = 0; y < d.size; ++y) {
        const float dy = y + 0.5f - c;
        const float half2 = r * r - dy * dy;
        if (half2 < 0) continue;
        const float half = std::sqrt(half2);
        // For radius 2, row 0 has dy = -1.5 and half about 1.32, giving x0 = 1, x1 = 3: two
        // pixels.
        const int x0 = static_cast<int>(std::ceil(c - half - 0.5f));
        const int x1 = static_cast<int>(std::floor(c + half - 0.5f)) + 1;
        if (x1 > x0) d.rows.push_back({x0, y, x1 - x0});
    }
    return d;
}

}  // namespace platform
