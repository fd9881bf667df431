/*
 * Converts points between world and local frames, splits outlines into convex pieces and merges
 * overlapping outlines. convexPieces first cleans the outline into counter-clockwise order, which
 * the corner tests after it rely on, then returns it whole if it is convex and small enough, or
 * else clips it into triangles and joins those again. Until the end, pieces are lists of indices
 * into the cleaned outline, so shared edges are found by comparing integers rather than
 * coordinates. unionOutlines takes a separate path through Clipper's integer coordinates.
 */
#include "platform/physics/geometry.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace platform::geometry {

// Undoes apply in reverse order: position, rotation, then scale. The world point borrows the
// frame's own z, so the offset lies in the world's xy plane.
Vec2 Frame::inverse(Vec2 world) const {
    Vec3 v = rotation.inverse().rotate(Vec3{world.x, world.y, position.z} - position);
    // An axis scaled to zero can't be undone; its coordinate becomes 0 rather than infinity or
    // NaN.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y)};
}

float Frame::circleScale() const {
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Vec2 BodyFrame::toLocal(Vec2 world) const {
    // Rotates by minus the angle: for a body turned 90 degrees, the world offset (0, 1) becomes
    // (1, 0).
    const float c = std::cos(angle), s = std::sin(angle);
    Vec2 d = world - position;
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

void Box::add(Vec2 p) {
    // The first point sets both corners, so the default corners never widen the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// The outline without repeated points, counter-clockwise.
Path cleaned(const Path& path) {
    Path out;
    for (Vec2 p : path)
        if (out.empty() || (p - out.back()).sqrLength() > 1e-12f) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).sqrLength() <= 1e-12f) out.pop_back();
    // Ear clipping takes a positive cross product for a convex corner, so a clockwise outline has
    // to be turned round first.
    if (signedArea2(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

using Piece = std::vector<int>;  // indices into the outline

// True only for a proper crossing, where each segment's ends lie strictly on opposite sides of the
// other. Touching at an end or running along the same line makes a product zero and doesn't count.
bool crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
}

bool selfIntersects(const Path& pts) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (crosses(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

bool isEar(const Path& pts, const std::vector<int>& ring, size_t i) {
    const size_t n = ring.size();
    Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    // A reflex or flat corner can't be an ear.
    if (cross(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        Vec2 p = pts[ring[k]];
        // An outline may pass through the same place twice. Such a twin of a corner would count as
        // inside, edges included, and block a valid ear.
        if (p == a || p == b || p == c) continue;
        if (insideTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Ear clipping. A vertex on a straight line is dropped without a triangle.
bool triangulate(const Path& pts, std::vector<Piece>& out) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    bool simple = true;
    // Each round removes exactly one index, so the loop ends even for an outline that crosses
    // itself.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t pick = n;
        for (size_t i = 0; i < n && pick == n; ++i) {
            Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
            if (std::fabs(cross(a, b, c)) <= 1e-12f)
                pick = i;  // straight: no triangle
            else if (isEar(pts, ring, i))
                pick = i;
        }
        if (pick == n) {  // no ear: not a simple outline; clip the most convex corner anyway
            simple = false;
            float best = -INFINITY;
            for (size_t i = 0; i < n; ++i) {
                float c = cross(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]);
                if (c > best) best = c, pick = i;
            }
        }
        int a = ring[(pick + n - 1) % n], b = ring[pick], c = ring[(pick + 1) % n];
        // A dropped straight point, or a fallback corner that isn't convex, adds no triangle.
        if (cross(pts[a], pts[b], pts[c]) > 1e-12f) out.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<long>(pick));
    }
    if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 1e-12f)
        out.push_back(ring);
    return simple;
}

Path pointsOf(const Path& pts, const Piece& piece) {
    Path p;
    for (int i : piece) p.push_back(pts[i]);
    return p;
}

// Joins two pieces over a shared edge (u, v) in `a` that runs (v, u) in `b`.
bool tryMerge(const Path& pts, const Piece& a, const Piece& b, int maxVertices, Piece& merged) {
    // The two ends of the shared edge are counted in both pieces: two triangles join into 3 + 3 -
    // 2 = 4 points.
    if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            merged.clear();
            // Goes once round `a` starting at v, then adds the points of `b` beyond the edge.
            // {0,1,2} and {0,2,3} share the edge 2-0 and give {0,1,2,3}.
            for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            return isConvex(pointsOf(pts, merged));
        }
    }
    return false;
}

void mergePieces(const Path& pts, std::vector<Piece>& pieces, int maxVertices) {
    Piece merged;
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < pieces.size() && !again; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !again; ++j) {
                if (!tryMerge(pts, pieces[i], pieces[j], maxVertices, merged)) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<long>(j));
                // The search starts over after a merge, since indices have shifted and the larger
                // piece may now join ones already passed. Each merge removes a piece, so this
                // ends.
                again = true;
            }
        }
    }
}

constexpr double kClipperScale = 10000.0;  // 0.1 mm grid

}  // namespace

// Summed in double, as products of coordinates far from the origin would swamp a small area in
// float. A counter-clockwise unit square gives 2.
float signedArea2(const Path& path) {
    double sum = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) {
        Vec2 a = path[i], b = path[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum);
}

// Expects counter-clockwise order; a clockwise outline fails at its first real corner. The small
// negative tolerance lets straight corners pass.
bool isConvex(const Path& path) {
    const size_t n = path.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (cross(path[i], path[(i + 1) % n], path[(i + 2) % n]) < -1e-9f) return false;
    return true;
}

bool convexPieces(const Path& path, int maxVertices, Paths& out) {
    Path pts = cleaned(path);
    // Nothing in, nothing out counts as success; one or two distinct points are reported as not
    // simple. Neither adds a piece.
    if (pts.size() < 3) return pts.empty();
    if (static_cast<int>(pts.size()) <= maxVertices && isConvex(pts)) {
        out.push_back(pts);
        return true;
    }
    std::vector<Piece> pieces;
    // triangulate has to stand first: as the right-hand side of && it could be skipped, leaving no
    // pieces. The crossing test is still needed because clipping can find an ear every round on an
    // outline that crosses itself.
    const bool simple = triangulate(pts, pieces) && !selfIntersects(pts);
    mergePieces(pts, pieces, maxVertices);
    for (const Piece& p : pieces) out.push_back(pointsOf(pts, p));
    return simple;
}

Paths unionOutlines(const Paths& outlines) {
    ClipperLib::Paths subject;
    for (const Path& path : outlines) {
        // Coordinates are rounded to whole grid steps: 1.23456 becomes 12346 and comes back as
        // 1.2346. Edges that differ only by float noise mostly land on the same integers and so
        // join.
        ClipperLib::Path p;
        for (Vec2 v : path)
            p.push_back({static_cast<ClipperLib::cInt>(std::llround(v.x * kClipperScale)),
                         static_cast<ClipperLib::cInt>(std::llround(v.y * kClipperScale))});
        if (p.size() >= 3) subject.push_back(std::move(p));
    }
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);  // a hole that touches its outline still comes out apart
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    // Windings add up under non-zero fill: two overlapping counter-clockwise outlines count 2 and
    // stay filled, while a clockwise one over a counter-clockwise one counts 0 and cuts a hole.
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::CleanPolygons(solution);  // drops the spikes and straight points left behind
    // Cleaning can reduce a sliver to fewer than three points, which is no outline any more.
    std::erase_if(solution, [](const ClipperLib::Path& p) { return p.size() < 3; });
    Paths result;
    for (const auto& p : solution) {
        Path path;
        for (const auto& v : p)
            path.push_back(
                {static_cast<float>(v.X / kClipperScale), static_cast<float>(v.Y / kClipperScale)});
        result.push_back(std::move(path));
    }
    return result;
}

}  // namespace platform::geometry
