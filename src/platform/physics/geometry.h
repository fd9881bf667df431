#pragma once
// Plane geometry the colliders are made of: world frames, convex pieces, outline unions.
// Pure functions of their inputs; nothing here knows about Box2D or the engine's objects.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace platform::geometry {

using Path = std::vector<Vec2>;
using Paths = std::vector<Path>;

/// An object's world placement, taken once so that many points map cheaply.
struct Frame {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    static Frame of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }
    /// A point of the object's local space (before scale) in world space.
    Vec2 apply(Vec2 local) const {
        return (position + rotation.rotate(scaled(scale, Vec3{local.x, local.y, 0}))).xy();
    }
    /// A world point in the object's local space (inverse of apply).
    Vec2 inverse(Vec2 world) const;
    /// Scale of a circle: the larger of the two plane scales, as circles stay round.
    float circleScale() const;
};

/// A rigid 2D frame (position and angle in radians), the way a physics body is placed.
struct BodyFrame {
    Vec2 position;
    float angle = 0;
    Vec2 toLocal(Vec2 world) const;
};

struct Circle {
    Vec2 center;
    float radius = 0;
};

/// World-space shapes of one collider: convex polygons and circles.
struct ShapeSet {
    Paths polygons;
    std::vector<Circle> circles;
    void clear() {
        polygons.clear();
        circles.clear();
    }
};

struct Box {
    Vec2 min, max;
    bool empty = true;
    void add(Vec2 p);
};

/// Twice the signed area (positive for counter-clockwise).
float signedArea2(const Path& path);
bool isConvex(const Path& path);

/// Splits a simple polygon (either winding) into convex pieces of at most `maxVertices`
/// points: ear clipping, then merging neighbouring triangles while they stay convex.
/// Returns false when the outline is not simple; the pieces then still cover it roughly.
bool convexPieces(const Path& path, int maxVertices, Paths& out);

/// The union of closed outlines (non-zero fill): outer outlines counter-clockwise, holes
/// clockwise, each hole a path of its own. Collinear points are dropped.
Paths unionOutlines(const Paths& outlines);

}  // namespace platform::geometry
