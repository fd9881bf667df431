#pragma once
// One or more filled outlines in the object's local space (offset added on top). Each path
// is a simple polygon of either winding; concave ones are split into convex pieces for the
// physics. A path that crosses itself is logged once and filled as well as it goes.
#include "platform/physics/collider2d.h"

namespace platform {

class PolygonCollider2D : public ColliderBehaviour<PolygonCollider2D> {
  public:
    /// Outlines in local units, without the offset; at least 3 points each to count.
    std::vector<std::vector<Vec2>> paths{
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

    ColliderKind kind() const override { return ColliderKind::Polygon; }
    int pathCount() const { return static_cast<int>(paths.size()); }
    /// Path i (a copy); an index out of range gives an empty path.
    std::vector<Vec2> path(int i) const;
    /// The first path: the outline points most callers want.
    std::vector<Vec2> points() const { return path(0); }

    /// Convex pieces of every path in the object's local space, offset applied. Returns false
    /// if some path is not a simple outline.
    bool localPieces(geometry::Paths& out) const;
    void worldShapes(geometry::ShapeSet& out) const override;
    void shapeKey(std::vector<float>& key) const override;

    static void declare(Declaration<PolygonCollider2D>& d) {
        declareCommon(d);
        d.field("paths", &PolygonCollider2D::paths, "outlines, local units");
    }

  private:
    mutable bool warnedNotSimple_ = false;
};

}  // namespace platform
